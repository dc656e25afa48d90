// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "aiuto.h"

#include "app/applicazione.h"
#include "controls/pulsante_comando.h"
#include "forms/dati_personali.h"
#include "forms/domanda.h"
#include "forms/finestra.h"
#include "forms/inizio.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

void Partita::avvia(BoxVisto* benvenuto) {
    // Built before the start, so its timers already run when the welcome box opens modally inside
    // `avvia`. On failure, QVERIFY2 returns from this helper only; the calling test goes on.
    RispostaAlBox risposta(QMessageBox::Ok, benvenuto);
    programma.avvia();
    QVERIFY2(risposta.risposto(), qPrintable(risposta.errore()));
}

void Partita::vai_a(int posizione) {
    // Position 2 is reached by filling both names and pressing the entry button, 3 by inizio's
    // button, and each further position by one question's OK without choosing an answer. For
    // example, `vai_a(5)` presses OK on questions 1 and 2 (n + 2 < 5) and lands on question 3.
    if (posizione >= 2) {
        DatiPersonali& d = programma.dati_personali();
        d.nome()->setText(QStringLiteral("Mario"));
        d.cognome()->setText(QStringLiteral("Rossi"));
        QTest::mouseClick(d.inserimento_dati(), Qt::LeftButton);
    }
    if (posizione >= 3)
        QTest::mouseClick(programma.inizio().command1(), Qt::LeftButton);
    // The cap of 20 means any position above 22 stops at the result window.
    for (int n = 1; n <= 20 && n + 2 < posizione; ++n)
        QTest::mouseClick(programma.domanda(n).Command1(), Qt::LeftButton);
}

Finestra* finestra_di_nome(Programma& programma, const QString& nome) {
    for (Finestra* f : programma.finestre_create())
        if (f->objectName() == nome)
            return f;
    return nullptr;
}

bool attendi_fuoco(QWidget& finestra) {
    return QTest::qWaitFor(
        [&finestra] {
            const QWidget* f = QApplication::focusWidget();
            // Both must hold: the platform's focus window is this widget's window, and Qt's focus
            // widget lies inside it.
            return QGuiApplication::focusWindow() == finestra.windowHandle() && f != nullptr &&
                   f->window() == &finestra;
        },
        static_cast<int>(limite_ms(5000)));
}

QStringList finestre_visibili() {
    QStringList nomi;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            nomi << w->objectName();
    nomi.sort();
    return nomi;
}

void prepara_test() {
    // Needs a running QApplication, as `esegui_prove` creates; the cast fails for a plain
    // QCoreApplication.
    prepara_applicazione(*qobject_cast<QApplication*>(QCoreApplication::instance()));
}

qint64 limite_ms(qint64 base) {
    bool ok = false;
    const double fattore = qEnvironmentVariable("SIDRELLA_RALLENTAMENTO").toDouble(&ok);
    // An unset, non-numeric, zero or negative factor leaves the base. With a factor of 2.5, a base
    // of 5000 becomes 12500.
    return ok && fattore > 0 ? qRound64(base * fattore) : base;
}
