// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How the run's end leaves the event loop, with `stato` as the exit status: the desktop's loop returns to
// main, which then ends the process through uscita(). In a web page the loop never returns (the browser
// runs it); the program ends there once the handler that ended the run has returned, and the page shows
// that it has ended.
void lascia_il_ciclo(int stato);

// The end of the process once its run is over, with `stato` as its exit status. On Wayland the process
// ends here: Qt's Wayland plugin can hang for good while it disconnects (its event thread left waiting in
// wl_display_read_events for a read that never comes), leaving a process without windows behind, and
// nothing is left to tidy by now. Kept with every Qt: with Qt 6.8 on sway 1.10, one of 51 runs left to end
// the ordinary way was still running 5 s after "Fine". Elsewhere it returns `stato`, for main to return.
int uscita(int stato);
