// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/uscita.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

int uscita(int stato) {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        std::fflush(nullptr);
        std::_Exit(stato);
    }
    return stato;
}
