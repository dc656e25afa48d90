// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/applicazione.h"
#include "forms/disegno_domande.h"
#include "forms/programma.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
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
    const int stato = partita();
    // Qt 6.4's Wayland plugin can hang for good while it disconnects (its event thread left waiting in
    // wl_display_read_events for a read that never comes), leaving a process without windows behind.
    // Nothing is left to tidy by now: on Wayland the process ends here.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        std::fflush(nullptr);
        std::_Exit(stato);
    }
    return stato;
}
