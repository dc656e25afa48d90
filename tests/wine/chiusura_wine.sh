#!/bin/bash
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# Closing the Windows program through the frame (Alt+F4, the window manager's Close, which reaches it as
# Windows' WM_CLOSE) ends it at once with status 0: on the name entry, the rules, the first, an ordinary
# and the last question, and the result.
# Usage: chiusura_wine.sh WINDOWS_BUILD_FOLDER
set -euo pipefail
# shellcheck source=comune_wine.sh
source "$(dirname "$0")/comune_wine.sh"

for posizione in 1 2 3 12 22 23; do
    lancia
    vai_a "$posizione"
    xdotool key alt+F4
    fine_entro "$limite_fine_ms"
    [ "$stato" -eq 0 ] || errore "closed at window $posizione: exit status $stato"
    echo "closed at window $posizione: status 0 after ${ms} ms"
done
