// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/applicazione.h"

#include "controls/casella_immagine.h"
#include "forms/finestra.h"
#include "toolkit/caratteri.h"
#include "toolkit/tasti_tenuti.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QLocale>
#include <QTranslator>

namespace {

// To assistive technology each of the program's windows is a window, named by its caption, and a picture
// box a graphic, named by its description.
QAccessibleInterface* accessibile(const QString&, QObject* oggetto) {
    if (auto* f = qobject_cast<Finestra*>(oggetto))
        return new QAccessibleWidget(f, QAccessible::Window);
    if (auto* c = qobject_cast<CasellaImmagine*>(oggetto))
        return new QAccessibleWidget(c, QAccessible::Graphic);
    return nullptr;
}

} // namespace

void prepara_applicazione(QApplication& app) {
    app.setApplicationName(QStringLiteral("sidrella"));
    QGuiApplication::setDesktopFileName("org.sidrella.Sidrella");
    // Only "Uscita", "Fine" and a frame close end the program; stepping between windows never does.
    app.setQuitOnLastWindowClosed(false);

    QAccessible::installFactory(accessibile);
    // Only the X server turns a held key's repeat into what can pass for a fresh press; Wayland clients
    // repeat held keys themselves and mark the repeats.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        app.installEventFilter(new TastiTenuti(&app));
    caratteri::registra();
    app.setFont(caratteri::crea(caratteri::predefinito));

    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    auto* traduzione = new QTranslator(&app);
    if (traduzione->load(QStringLiteral(":/i18n/qtbase_it.qm")))
        QApplication::installTranslator(traduzione);
}
