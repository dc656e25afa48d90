// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tavolozze.h"

#include <QStyle>
#include <QStyleFactory>

#include <memory>

namespace {

// A palette from its window, text and base colours, the rest derived as Qt derives them.
QPalette da_colori(const QColor& finestra, const QColor& testo, const QColor& base) {
    // The two-colour constructor takes the button colour and then the window colour and derives
    // the remaining shades from them, so buttons here share the window's colour.
    QPalette p(finestra, finestra);
    // The Disabled group is left out, so greyed text keeps the colour the constructor derived
    // rather than taking the live ink.
    for (const auto gruppo : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(gruppo, QPalette::WindowText, testo);
        p.setColor(gruppo, QPalette::Text, testo);
        p.setColor(gruppo, QPalette::ButtonText, testo);
    }
    // Base is set in Disabled too, so a greyed text field keeps the same background as a live one.
    for (const auto gruppo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(gruppo, QPalette::Base, base);
    return p;
}

} // namespace

QPalette tavolozza_scura() {
    return da_colori(QColor(0x31, 0x36, 0x3b), QColor(0xfc, 0xfc, 0xfc), QColor(0x23, 0x26, 0x29));
}

std::vector<Tavolozza> tavolozze() {
    // The style is created only to read its standard palette; the palette is copied into the
    // returned vector, and the style is deleted when the function returns.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return {
        {QStringLiteral("Fusion light"), fusion->standardPalette()},
        {QStringLiteral("dark"), tavolozza_scura()},
        {QStringLiteral("high contrast white on black"), da_colori(Qt::black, Qt::white, Qt::black)},
        {QStringLiteral("high contrast black on white"), da_colori(Qt::white, Qt::black, Qt::white)},
    };
}
