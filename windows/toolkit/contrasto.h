// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

// How far text stands out from what lies behind it, and the text colours that follow from it, so that the
// designed white windows stay readable under any desktop palette, a dark one included.
namespace contrasto {

// The design platform's greyed text, about 3.9:1 on white.
inline QColor grigio_di_progetto() {
    return QColor(128, 128, 128);
}

// WCAG's contrast ratio of two colours, from 1 (the same luminance) to 21 (black on white).
double rapporto(const QColor& a, const QColor& b);

// Whether text in `testo` stands out from `sfondo`: 4.5:1, WCAG's measure for body text.
bool spicca(const QColor& testo, const QColor& sfondo);

// Text on a designed background: the desktop's colour where it stands out, otherwise the design
// platform's button text, black.
QColor testo(const QColor& desktop, const QColor& sfondo);

// Greyed text on a designed background: the desktop's greyed colour where it is readable (3:1) and still
// looks greyed beside the live text `attivo` (at most half its contrast); otherwise the design
// platform's grey, about 3.9:1 on white.
QColor testo_in_grigio(const QColor& desktop, const QColor& attivo, const QColor& sfondo);

} // namespace contrasto
