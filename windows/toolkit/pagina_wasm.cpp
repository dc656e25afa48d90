// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/pagina.h"

#include "toolkit/adatta_pagina.h"
#include "toolkit/schermo_qt_wasm.h"
#include "toolkit/specchio_pagina.h"

#include <QGuiApplication>
#include <QInputMethodQueryEvent>
#include <QPlatformSurfaceEvent>
#include <QTimer>
#include <QWindow>

#include <emscripten/val.h>

#include <string>

namespace {

// A window that loses its part of the page (every window passed is destroyed, see Finestra::nascondi)
// gives back its canvas's pixels at once: the browser would otherwise keep them, a screenful each, until
// its collector next runs, and the page's memory would grow by that much with every window passed.
class TeleRese : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::PlatformSurface || !o->isWindowType() ||
            static_cast<QPlatformSurfaceEvent*>(e)->surfaceEventType() !=
                QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
            return false;
        const emscripten::val schermo = schermo_di_qt();
        if (schermo.isNull())
            return false;
        const auto id = "qt-window-" + std::to_string(static_cast<QWindow*>(o)->winId());
        const emscripten::val finestra = schermo.call<emscripten::val>("getElementById", id);
        if (finestra.isNull())
            return false;
        emscripten::val tela = finestra.call<emscripten::val>("querySelector", std::string("canvas"));
        if (!tela.isNull()) {
            tela.set("width", emscripten::val(0));
            tela.set("height", emscripten::val(0));
        }
        return false;
    }
};

// A phone's or tablet's on-screen keyboard comes up for a text box, and only for it: Qt hands its keyboard
// element the focus whatever control has it, and a text input given the focus would call the on-screen
// keyboard up for a button or an answer too.
void tastiera_su_schermo(QObject* fuoco) {
    emscripten::val tastiera = input_di_qt();
    if (tastiera.isUndefined())
        return;
    bool testo = false;
    if (fuoco != nullptr) {
        QInputMethodQueryEvent domanda(Qt::ImEnabled);
        QCoreApplication::sendEvent(fuoco, &domanda);
        testo = domanda.value(Qt::ImEnabled).toBool();
    }
    tastiera.call<void>("setAttribute", std::string("inputmode"), std::string(testo ? "text" : "none"));
}

} // namespace

void prepara_pagina(QGuiApplication& app) {
    // Later: a window is given the focus while Qt is still making it, before it has its title. (Posted
    // rather than a queued connection, which would have Qt register the signal's QWindow* as a type before
    // the first window: milliseconds of the page's start-up.)
    QObject::connect(&app, &QGuiApplication::focusWindowChanged, &app, [&app] {
        QTimer::singleShot(0, &app, [] {
            if (const QWindow* attiva = QGuiApplication::focusWindow())
                emscripten::val::global("document").set("title", attiva->title().toStdString());
            // between two windows the title stays until the next one is active
        });
    });
    tastiera_su_schermo(nullptr);
    QObject::connect(&app, &QGuiApplication::focusObjectChanged, &app, &tastiera_su_schermo);
    adatta_alla_pagina(app);
    rispecchia_le_finestre(app);
    app.installEventFilter(new TeleRese(&app));
}
