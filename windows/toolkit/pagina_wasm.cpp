// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/pagina.h"

#include <QGuiApplication>
#include <QWindow>

#include <emscripten/val.h>

namespace {

using emscripten::val;

// Qt puts its screen into an open shadow root; each top-level window brings, as long as the mirror is
// off, a visually hidden "Enable Screen Reader" button into its part of it. Pressing one turns the mirror
// on for every window, and Qt then removes them all.
void accendi_il_lettore() {
    const val contenitore =
        val::global("document").call<val>("getElementById", std::string("qt-shadow-container"));
    if (contenitore.isNull() || contenitore["shadowRoot"].isNull())
        return;
    const val pulsante = contenitore["shadowRoot"].call<val>(
        "querySelector", std::string("button.hidden-visually-read-by-screen-reader"));
    if (!pulsante.isNull())
        pulsante.call<void>("click");
}

} // namespace

void prepara_pagina(QGuiApplication& app) {
    // Queued: a window is given the focus while Qt is still making it, before it has its title and its
    // part of the page.
    QObject::connect(
        &app, &QGuiApplication::focusWindowChanged, &app,
        [] {
            const QWindow* attiva = QGuiApplication::focusWindow();
            if (attiva == nullptr)
                return; // between two windows: the title stays until the next one is active
            val::global("document").set("title", attiva->title().toStdString());
        },
        Qt::QueuedConnection);
}
