// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/registro_accessibile.h"

// Windows screen readers reach the program through UI Automation, inside the process, and a browser's
// through the page's own accessibility tree: there is no registry on a bus that could hang the start-up,
// and no thread to ask it on (the page has one thread only).
std::future<Registro> avvia_sonda_registro(std::chrono::milliseconds, const QString&) {
    std::promise<Registro> risposta;
    risposta.set_value(Registro::nessuno);
    return risposta.get_future();
}
