// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/applicazione.h"
#include "app/uscita.h"
#include "forms/disegno_domande.h"
#include "forms/programma.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <stdexcept>

namespace {

// The run, from the welcome box to its end; returns the exit status. The windows are gone on return.
// The toolkit's event loop starts the run: the welcome box then waits inside that loop, as every later box
// does. (A web page could not take a wait back up in main itself once the browser has the loop.)
int partita() {
    Programma programma(lascia_il_ciclo);
    QTimer::singleShot(0, qApp, [&programma] { programma.avvia(); });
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
