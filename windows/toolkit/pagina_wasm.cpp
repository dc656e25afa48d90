// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/pagina.h"

#include "toolkit/specchio_pagina.h"

#include <QGuiApplication>
#include <QWindow>

#include <emscripten/val.h>

void prepara_pagina(QGuiApplication& app) {
    // Queued: a window is given the focus while Qt is still making it, before it has its title.
    QObject::connect(
        &app, &QGuiApplication::focusWindowChanged, &app,
        [] {
            if (const QWindow* attiva = QGuiApplication::focusWindow())
                emscripten::val::global("document").set("title", attiva->title().toStdString());
            // between two windows the title stays until the next one is active
        },
        Qt::QueuedConnection);
    rispecchia_le_finestre(app);
}
