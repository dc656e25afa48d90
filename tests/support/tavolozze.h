// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPalette>
#include <QString>

#include <vector>

// Desktop palettes the program must stay readable under.
struct Tavolozza {
    QString nome;
    QPalette colori;
};

// Fusion's light palette, a dark one (as KDE's Breeze Dark), high contrast white on black and black on white.
std::vector<Tavolozza> tavolozze();
// The dark one alone.
QPalette tavolozza_scura();
