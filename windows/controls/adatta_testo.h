// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QPaintDevice;

// The font a control draws its text in: the designed one when the text fits its box, otherwise the largest
// smaller size (in quarter points) at which the whole text shows. The box, its place and the designed font
// stay as they are; only what is drawn gives way.
QFont carattere_che_entra(const QFont& progetto, const QString& testo, const QRect& spazio,
                          const QPaintDevice* dispositivo);

// Whether `testo`, wrapped at word boundaries, fits `spazio` whole in `carattere`. Alignment only moves the
// lines about, so it does not matter here.
bool testo_entra(const QFont& carattere, const QString& testo, const QRect& spazio,
                 const QPaintDevice* dispositivo);
