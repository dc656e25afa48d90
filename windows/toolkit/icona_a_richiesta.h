// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QString>

#include <vector>

// An icon drawn beforehand at several sizes, each a picture among the program's resources (`modello` with
// %1 for the side in pixels), each read only when first asked for: a window needs one or two of them, and
// reading them all before the first window is time the user waits for. Asked for a size, it gives the
// smallest picture at least that big, scaled down to it, or else the biggest.
QIcon icona_a_richiesta(const QString& modello, std::vector<int> lati);
