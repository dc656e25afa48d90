// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/uscita.h"

#include <QTimer>

#include <emscripten.h>

// The program ends at the next turn of the event loop, after the handler that ended the run: the runtime
// stops, and the page's loader is told the status (its onExit), which the page shows as the program's end.
void lascia_il_ciclo(int stato) {
    QTimer::singleShot(0, [stato] { emscripten_force_exit(stato); });
}

// Reached only if the run ends before the browser takes the event loop over (an error at start-up).
int uscita(int stato) {
    emscripten_force_exit(stato);
    return stato;
}
