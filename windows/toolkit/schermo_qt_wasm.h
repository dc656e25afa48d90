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

// The page's part for assistive technology (data/web/index.html): an application, in which the page's
// mirror of the windows stands and to which Qt's keyboard element is moved.
inline constexpr const char* id_applicazione = "sidrella-applicazione";

// Qt's hidden text input, which holds the keyboard: the page's input element that Qt marks as its input
// context's (a property, not an attribute), where Qt puts it or in the application, or undefined before
// Qt has made it.
inline emscripten::val input_di_qt() {
    const emscripten::val documento = emscripten::val::global("document");
    for (const emscripten::val& genitore :
         {documento["body"],
          documento.call<emscripten::val>("getElementById", std::string(id_applicazione))}) {
        if (genitore.isNull())
            continue;
        const emscripten::val elementi = genitore["children"];
        for (int k = 0; k < elementi["length"].as<int>(); ++k)
            if (const emscripten::val e = elementi[k]; !e["data-qinputcontext"].isUndefined())
                return e;
    }
    return emscripten::val::undefined();
}
