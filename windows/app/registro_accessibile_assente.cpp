// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/registro_accessibile.h"

// Windows screen readers reach the program through UI Automation, inside the process: there is no
// registry on a bus that could hang the start-up.
Registro sonda_registro(std::chrono::milliseconds, const QString&) {
    return Registro::nessuno;
}
