// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

// A system without Qt's JPEG plugin cannot decode the crescent of question 13: the failure is said once,
// and the question that asks about the picture stops the run instead of showing a blank box.
#include "aiuto.h"

#include "forms/domanda.h"
#include "toolkit/immagine_risorsa.h"

#include <QRegularExpression>
#include <QtTest>

class TestImmagineMancante : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // No plugins from here on: the JPEG decoder is a plugin, the BMP one is built in.
        QCoreApplication::setLibraryPaths({});
        prepara_test();
    }

    void segnalata_una_volta() {
        ImmagineRisorsa luna(QStringLiteral(":/immagini/luna.jpg"));
        QVERIFY(!luna.leggibile());
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("cannot decode the picture :/immagini/luna.jpg"));
        QVERIFY(luna.immagine().isNull());
        QTest::failOnWarning(QRegularExpression("cannot decode"));
        QVERIFY(luna.immagine().isNull()); // not tried again, not said again
    }

    void la_domanda_13_ferma_la_partita() {
        Partita partita;
        partita.avvia();
        BoxVisto errore;
        QStringList visibili_col_box;
        RispostaAlBox risposta(QMessageBox::Ok, &errore,
                               [&](QMessageBox&) { visibili_col_box = finestre_visibili(); });
        partita.vai_a(15); // the OK of domanda12 creates domanda13
        QVERIFY2(risposta.risposto(), qPrintable(risposta.errore()));
        // The box alone: domanda12 went before domanda13 was made, which never comes up, nor what follows.
        QCOMPARE(visibili_col_box, QStringList{QStringLiteral("MsgBox")});
        QVERIFY2(errore.testo.contains(QStringLiteral("immagine della domanda 13")),
                 qPrintable(errore.testo));
        QCOMPARE(errore.icona, QMessageBox::Critical);
        QCOMPARE(partita.uscite, std::vector<int>{1});
        QVERIFY(finestre_visibili().isEmpty());
        QVERIFY(!partita.programma.domanda(13).isVisible());
        QVERIFY(!partita.programma.domanda(1).Timer1()->isActive());
    }
};

int main(int argc, char* argv[]) {
    return esegui_prove<TestImmagineMancante>(argc, argv);
}

#include "tst_immagine_mancante.moc"
