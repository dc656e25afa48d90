// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/applicazione.h"

#include "app/accessibilita.h"
#include "toolkit/caratteri.h"
#include "toolkit/tasti_tenuti.h"
#include "toolkit/traduzione_qt.h"

#include <QAccessible>
#include <QApplication>
#include <QLocale>

void prepara_applicazione(QApplication& app) {
    app.setApplicationName(QStringLiteral("sidrella"));
    // Only "Uscita", "Fine" and a frame close end the program; stepping between windows never does.
    app.setQuitOnLastWindowClosed(false);

    QAccessible::installFactory(interfaccia_accessibile);
    app.installEventFilter(new TastiTenuti(&app));
    caratteri::registra();
    app.setFont(caratteri::crea(caratteri::predefinito));

    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    carica_traduzione_qt(app);
}
