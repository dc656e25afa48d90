// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

// How far the seconds counter of a run drifts from the wall clock: starts a run, reaches the first
// question (which starts the clock), and notes the wall-clock time at which the counter reaches SECONDS
// (default 120).
#include "app/applicazione.h"
#include "controls/pulsante_comando.h"
#include "forms/dati_personali.h"
#include "forms/domanda.h"
#include "forms/inizio.h"
#include "forms/programma.h"

#include <risposta_box.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    prepara_applicazione(app);
    const int secondi_attesi = argc > 1 ? std::atoi(argv[1]) : 120;

    Programma programma([](int) {});
    {
        RispostaAlBox benvenuto(QMessageBox::Ok);
        programma.avvia();
        if (!benvenuto.risposto()) {
            std::fprintf(stderr, "%s\n", qPrintable(benvenuto.errore()));
            return 1;
        }
    }
    programma.dati_personali().nome()->setText(QStringLiteral("M"));
    programma.dati_personali().cognome()->setText(QStringLiteral("R"));
    programma.dati_personali().inserimento_dati()->click();

    QElapsedTimer orologio;
    programma.inizio().command1()->click(); // creates domanda1: the clock starts
    orologio.start();
    double trascorsi = 0;
    // Connected after the window's own handler, so it sees the counter already advanced.
    QObject::connect(programma.domanda(1).Timer1(), &QTimer::timeout, &app, [&] {
        if (programma.stato().secondi.value_or(0) >= secondi_attesi) {
            trascorsi = orologio.nsecsElapsed() / 1e9;
            QCoreApplication::quit();
        }
    });
    QApplication::exec();

    std::printf("secondi reached %d after %.3f s of wall clock: drift %+.3f s\n", secondi_attesi, trascorsi,
                secondi_attesi - trascorsi);
    return 0;
}
