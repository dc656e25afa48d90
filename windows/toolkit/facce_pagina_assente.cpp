// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/caratteri.h"

// Outside the page every face is built in or the system's: all there from the start.
namespace caratteri {

void chiedi_le_altre() {}

void quando_pronte(QObject*, std::function<void()> poi) {
    poi();
}

} // namespace caratteri
