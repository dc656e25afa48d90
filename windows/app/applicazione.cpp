// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/applicazione.h"

#include "app/accessibilita.h"
#include "app/registro_accessibile.h"
#include "toolkit/caratteri.h"
#include "toolkit/fotogramma_wayland.h"
#include "toolkit/icona_a_richiesta.h"
#include "toolkit/pagina.h"
#include "toolkit/tasti_tenuti.h"
#include "toolkit/traduzione_qt.h"

#include <QAccessible>
#include <QApplication>
#include <QLocale>
#include <QLoggingCategory>

void prepara_applicazione(QApplication& app) {
    // Waited for at the end, before the first widget, which turns Qt's screen-reader bridge on. A running
    // registry answers within milliseconds even on a busy machine; half a second is what a hung one may
    // cost at start-up.
    auto registro = avvia_sonda_registro(std::chrono::milliseconds(500), QGuiApplication::platformName());
    app.setApplicationName(QStringLiteral("sidrella"));
    // Ties the windows to the menu entry: the Wayland app id; on X11 the class stays the program's name,
    // which the entry gives as StartupWMClass.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.sidrella.Sidrella"));
    // The program's own icon, in pictures that need no image plugin: the theme's copy may be the SVG alone,
    // which draws nothing where Qt's SVG plugin is not installed (a separate package on Debian 13).
    // Each size is read when a window first asks for it.
    QApplication::setWindowIcon(
        icona_a_richiesta(QStringLiteral(":/icone/org.sidrella.Sidrella-%1.png"), {16, 24, 32, 48, 64, 128}));
    // Only "Uscita", "Fine" and a frame close end the program; stepping between windows never does.
    app.setQuitOnLastWindowClosed(false);
    nascondi_a_fotogramma_concluso(app);
    prepara_pagina(app);

    QAccessible::installFactory(interfaccia_accessibile);
    // Only the X server turns a held key's repeat into what can pass for a fresh press; Wayland clients
    // repeat held keys themselves and mark the repeats.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        app.installEventFilter(new TastiTenuti(&app));
    caratteri::registra();
    app.setFont(caratteri::crea(caratteri::predefinito));

    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    carica_traduzione_qt(app);
    // Newer bridges (Qt 6.8) also complain of the closed connection they were handed; the program has
    // already said what happened, once.
    if (registro.get() == Registro::muto)
        QLoggingCategory::setFilterRules(QStringLiteral("qt.accessibility.atspi.warning=false"));
}
