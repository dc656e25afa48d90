// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <emscripten/val.h>

#include <string>

// Qt's screen in the page: the open shadow root in which Qt puts every window's part of the page (an
// element "qt-window-N" for the window whose winId() is N), or null before Qt has made it.
inline emscripten::val schermo_di_qt() {
    const emscripten::val contenitore =
        emscripten::val::global("document")
            .call<emscripten::val>("getElementById", std::string("qt-shadow-container"));
    return contenitore.isNull() ? contenitore : contenitore["shadowRoot"];
}
