// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told about every window and the message boxes.
#include "aiuto.h"

#include "controls/casella_immagine.h"
#include "controls/etichetta.h"
#include "controls/pulsante_comando.h"
#include "controls/pulsante_opzione.h"
#include "forms/dati_personali.h"
#include "forms/domanda.h"
#include "forms/finestra.h"

#include <QAccessible>
#include <QLineEdit>
#include <QtTest>

namespace {

QAccessible::Role ruolo_atteso(QWidget* w) {
    if (qobject_cast<CasellaImmagine*>(w))
        return QAccessible::Graphic;
    if (qobject_cast<Etichetta*>(w))
        return QAccessible::StaticText;
    if (qobject_cast<QLineEdit*>(w))
        return QAccessible::EditableText;
    if (qobject_cast<PulsanteOpzione*>(w))
        return QAccessible::RadioButton;
    if (qobject_cast<PulsanteComando*>(w))
        return QAccessible::PushButton;
    return QAccessible::NoRole;
}

} // namespace

class TestAccessibilita : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepara_test(); }

    void ogni_controllo_ha_nome_e_ruolo() {
        Partita partita;
        partita.avvia();
        partita.vai_a(23);
        int controlli = 0;
        for (Finestra* f : partita.programma.finestre_create()) {
            QAccessibleInterface* finestra = QAccessible::queryAccessibleInterface(f);
            QVERIFY(finestra != nullptr);
            QCOMPARE(finestra->role(), QAccessible::Window);
            QCOMPARE(finestra->text(QAccessible::Name), f->windowTitle());
            QCOMPARE(finestra->childCount(), f->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size());
            for (int i = 0; i < finestra->childCount(); ++i) {
                QAccessibleInterface* c = finestra->child(i);
                auto* w = qobject_cast<QWidget*>(c->object());
                const QString dove = f->objectName() + "." + w->objectName();
                QCOMPARE(c->role(), ruolo_atteso(w));
                QVERIFY2(c->role() != QAccessible::NoRole, qPrintable(dove));
                QString atteso;
                if (auto* e = qobject_cast<QLabel*>(w); e != nullptr && c->role() == QAccessible::StaticText)
                    atteso = e->text();
                else if (auto* b = qobject_cast<QAbstractButton*>(w))
                    atteso = b->text();
                else if (w->objectName() == "nome")
                    atteso = QStringLiteral("Inserite il vostro nome");
                else if (w->objectName() == "cognome")
                    atteso = QStringLiteral("Inserite il vostro cognome");
                else if (w->objectName() == "Picture1")
                    atteso = QStringLiteral("Immagine: una falce di Luna");
                QCOMPARE(c->text(QAccessible::Name), atteso);
                if (!atteso.isEmpty() || c->role() != QAccessible::StaticText)
                    QVERIFY2(!c->text(QAccessible::Name).isEmpty(), qPrintable(dove));
                ++controlli;
            }
        }
        QVERIFY(controlli > 180);
    }

    void stato_delle_risposte() {
        Partita partita;
        partita.avvia();
        partita.vai_a(3);
        Domanda& d = partita.programma.domanda(1);
        const auto stato = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->state(); };
        QVERIFY(stato(d.Option(4)).checked);
        QVERIFY(!stato(d.Option(1)).checked);
        QVERIFY(stato(d.Option(1)).checkable);
        QVERIFY(!stato(d.Option(1)).disabled);
        QVERIFY(stato(d.Command1()).focused || stato(d.Command1()).focusable);

        QTest::mouseClick(d.Option(1), Qt::LeftButton);
        QVERIFY(stato(d.Option(1)).checked);
        QVERIFY(!stato(d.Option(1)).disabled);
        for (int n : {2, 3, 4}) {
            QVERIFY(stato(d.Option(n)).disabled);
            QVERIFY(!stato(d.Option(n)).checked);
        }
    }

    void i_box_leggono_il_testo() {
        Partita partita;
        QString ruolo;
        QString testo;
        RispostaAlBox risposta(QMessageBox::Ok, nullptr, [&](QMessageBox& box) {
            QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&box);
            ruolo = QString::number(i->role());
            testo =
                i->text(QAccessible::Value) + i->text(QAccessible::Description) + i->text(QAccessible::Name);
            for (int k = 0; k < i->childCount(); ++k)
                testo += i->child(k)->text(QAccessible::Name);
        });
        partita.programma.avvia();
        QVERIFY2(risposta.risposto(), qPrintable(risposta.errore()));
        QCOMPARE(ruolo, QString::number(QAccessible::AlertMessage));
        QVERIFY2(testo.contains(QStringLiteral("Autore: Talvenor")), qPrintable(testo));
        QVERIFY(testo.contains(QStringLiteral("Sidrella di astronomia")));
    }
};

QTEST_MAIN(TestAccessibilita)
#include "tst_accessibilita.moc"
