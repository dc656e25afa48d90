// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/contrasto.h"

#include <algorithm>
#include <cmath>

namespace {

// Compared with >=, so a ratio of exactly 4.5 still counts as standing out.
constexpr double minimo_testo = 4.5;
constexpr double minimo_grigio = 3.0;

// Relative luminance of an sRGB colour.
double luminanza(const QColor& c) {
    const auto lineare = [](double v) {
        // The sRGB transfer curve: components up to 0.04045 lie on its straight part, the rest on
        // the 2.4 power, so white weighs 1 and black 0.
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = c.toRgb();
    return 0.2126 * lineare(rgb.redF()) + 0.7152 * lineare(rgb.greenF()) + 0.0722 * lineare(rgb.blueF());
}

} // namespace

namespace contrasto {

double rapporto(const QColor& a, const QColor& b) {
    const double la = luminanza(a);
    const double lb = luminanza(b);
    // The lighter colour goes on top, so argument order does not matter; the 0.05 keeps black
    // finite: white against black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool spicca(const QColor& testo, const QColor& sfondo) {
    return rapporto(testo, sfondo) >= minimo_testo;
}

QColor testo(const QColor& desktop, const QColor& sfondo) {
    return spicca(desktop, sfondo) ? desktop : QColor(Qt::black);
}

QColor testo_in_grigio(const QColor& desktop, const QColor& attivo, const QColor& sfondo) {
    const double r = rapporto(desktop, sfondo);
    // Example: with black live text on white (21:1) the desktop's grey must lie between 3 and
    // 10.5.
    if (r >= minimo_grigio && r <= rapporto(attivo, sfondo) / 2)
        return desktop;
    return grigio_di_progetto();
}

} // namespace contrasto
