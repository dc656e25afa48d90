// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The end of the process once its run is over, with `stato` as its exit status. On Wayland the process
// ends here: Qt's Wayland plugin can hang for good while it disconnects (its event thread left waiting in
// wl_display_read_events for a read that never comes), leaving a process without windows behind, and
// nothing is left to tidy by now. Kept with every Qt: with Qt 6.8 on sway 1.10, one of 51 runs left to end
// the ordinary way was still running 5 s after "Fine". Elsewhere it returns `stato`, for main to return.
int uscita(int stato);
