// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/fotogramma_wayland.h"

// Windows and the browser have no Wayland plugin, and their windows hide at once.
void nascondi_a_fotogramma_concluso(QGuiApplication&) {}
