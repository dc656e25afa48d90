// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/uscita.h"

#include <QCoreApplication>

// Windows ends the program the ordinary way: no plugin there stalls the exit.
int uscita(int stato) {
    return stato;
}

void lascia_il_ciclo(int stato) {
    QCoreApplication::exit(stato);
}
