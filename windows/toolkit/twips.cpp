// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace twips {

qreal dpi() {
    const QScreen* schermo = QGuiApplication::primaryScreen();
    return schermo != nullptr ? schermo->logicalDotsPerInch() : 96.0;
}

int in_pixel(int twips) {
    return static_cast<int>(std::lround(twips * dpi() / 1440.0));
}

QSize in_pixel(QSize t) {
    return {in_pixel(t.width()), in_pixel(t.height())};
}

QRect in_pixel(int left, int top, int width, int height) {
    // Convert the edges, not the sizes, so that neighbouring controls stay flush at any density.
    const int x = in_pixel(left);
    const int y = in_pixel(top);
    return QRect(QPoint(x, y), QPoint(in_pixel(left + width) - 1, in_pixel(top + height) - 1));
}

QSize immagine(QSize p) {
    return in_pixel(p * 15);
}

} // namespace twips
