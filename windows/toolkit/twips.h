// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QSize>

// Window designs are measured in twips, 1/1440 inch: 15 twips a pixel at 96 dpi.
namespace twips {

// The logical DPI of the primary screen, which fonts are sized by too, so that
// positions, sizes and text scale together.
qreal dpi();

int in_pixel(int twips);
QSize in_pixel(QSize twips);
QRect in_pixel(int left, int top, int width, int height);

// The size on this screen of a picture drawn for 96 dpi, whose pixels are 15 twips each.
QSize immagine(QSize pixel_a_96_dpi);

} // namespace twips
