// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/applicazione.h"

#include "app/accessibilita.h"
#include "app/registro_accessibile.h"
#include "toolkit/caratteri.h"
#include "toolkit/fotogramma_wayland.h"
#include "toolkit/tasti_tenuti.h"
#include "toolkit/traduzione_qt.h"

#include <QAccessible>
#include <QApplication>
#include <QIcon>
#include <QLocale>

#include <future>

void prepara_applicazione(QApplication& app) {
    // On a thread of its own while the fonts and strings load; waited for at the end, before the first
    // widget, which turns Qt's screen-reader bridge on. A running registry answers within milliseconds even
    // on a busy machine; half a second is what a hung one may cost at start-up.
    auto registro = std::async(std::launch::async, sonda_registro, std::chrono::milliseconds(500),
                               QGuiApplication::platformName());
    app.setApplicationName(QStringLiteral("sidrella"));
    // Ties the windows to the menu entry: the Wayland app id; on X11 the class stays the program's name,
    // which the entry gives as StartupWMClass.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.sidrella.Sidrella"));
    // The installed icon of the desktop's theme, or the program's own.
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.sidrella.Sidrella"),
                                                 QIcon(QStringLiteral(":/icone/org.sidrella.Sidrella.svg"))));
    // Only "Uscita", "Fine" and a frame close end the program; stepping between windows never does.
    app.setQuitOnLastWindowClosed(false);
    nascondi_a_fotogramma_concluso(app);

    QAccessible::installFactory(interfaccia_accessibile);
    // Only the X server turns a held key's repeat into what can pass for a fresh press; Wayland clients
    // repeat held keys themselves and mark the repeats.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        app.installEventFilter(new TastiTenuti(&app));
    caratteri::registra();
    app.setFont(caratteri::crea(caratteri::predefinito));

    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    carica_traduzione_qt(app);
    registro.wait();
}
