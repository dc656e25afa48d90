// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <chrono>
#include <future>

// Qt's screen-reader bridge, once it is on, makes blocking calls to the AT-SPI registry with D-Bus's own
// 25 s timeout: a registry that hangs would freeze the program for most of a minute, windows and keys
// alike. So before the first widget, when the bridge is going to speak to a registry, that registry is
// asked once with a short wait. If it does not answer, the bridge is handed a closed connection: its calls
// then fail at once, and the program runs without a screen reader (which could not have reached it through
// a hung registry anyway), saying so once on stderr.
enum class Registro {
    nessuno,  // no accessibility bus, or the bridge would stay off: nothing was asked
    risponde, // the registry answered, or is not running yet and will be started on demand
    muto,     // the registry did not answer in time: the bridge is cut off
};

// `piattaforma` is Qt's platform name (QGuiApplication::platformName()), read by the caller: this may run
// on a thread of its own.
Registro sonda_registro(std::chrono::milliseconds attesa, const QString& piattaforma);

// Asks on a thread of its own, while the caller goes on loading the fonts; the answer is waited for before
// the first widget. Where the platform has no such registry, the answer is ready at once: nessuno.
std::future<Registro> avvia_sonda_registro(std::chrono::milliseconds attesa, const QString& piattaforma);
