// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/applicazione.h"
#include "app/uscita.h"
#include "forms/disegno_domande.h"
#include "forms/programma.h"

#include <QApplication>

#include <cstdio>
#include <stdexcept>

namespace {

// The run, from the welcome box to its end; returns the exit status. The windows are gone on return.
int partita() {
    Programma programma([](int stato) { QCoreApplication::exit(stato); });
    programma.avvia();
    if (const auto stato = programma.stato_uscita())
        return *stato;
    return QApplication::exec();
}

} // namespace

int main(int argc, char* argv[]) {
    try {
        verifica_disegni_delle_domande();
    } catch (const std::logic_error& e) {
        std::fprintf(stderr, "sidrella: %s\n", e.what());
        return 70;
    }
    QApplication app(argc, argv);
    prepara_applicazione(app);
    return uscita(partita());
}
