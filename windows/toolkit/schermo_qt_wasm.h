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

// Qt's hidden text input, which holds the keyboard: the page's input element that Qt marks as its input
// context's, or undefined before Qt has made it.
inline emscripten::val input_di_qt() {
    const emscripten::val elementi = emscripten::val::global("document")["body"]["children"];
    for (int k = 0; k < elementi["length"].as<int>(); ++k)
        if (const emscripten::val e = elementi[k]; !e["data-qinputcontext"].isUndefined())
            return e;
    return emscripten::val::undefined();
}
