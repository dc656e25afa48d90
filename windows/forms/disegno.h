// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/caratteri.h"
#include "toolkit/twips.h"

#include <string_view>

// A control's place in a window design, in twips within the client area.
struct posto_twips {
    int left;
    int top;
    int width;
    int height;

    bool operator==(const posto_twips&) const = default;

    QRect in_pixel() const { return twips::in_pixel(left, top, width, height); }
};

// One control of a window design: its name, place and font.
struct controllo_disegnato {
    std::string_view nome;
    posto_twips posto;
    carattere_progetto carattere = caratteri::predefinito;
};
