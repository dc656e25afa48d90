// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/uscita.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

// LeakSanitizer's check, defined only in a build instrumented with it.
extern "C" [[gnu::weak]] void __lsan_do_leak_check();

int uscita(int stato) {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        std::fflush(nullptr);
        // _Exit skips the leak check an instrumented build makes at exit; it is made here instead, while
        // the toolkit still holds, reachable, what it would free at exit.
        if (__lsan_do_leak_check != nullptr)
            __lsan_do_leak_check();
        std::_Exit(stato);
    }
    return stato;
}

void lascia_il_ciclo(int stato) {
    QCoreApplication::exit(stato);
}
