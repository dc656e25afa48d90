#!/bin/bash
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# The window tests again through Qt's Wayland plugin, on a headless sway: real window activation, where
# the keyboard focus comes from the compositor in its own time.
# Usage: finestre_sway.sh path/to/tst_... ...
set -euo pipefail

# Through a compositor the tests' timed steps take longer (a paste's data comes back through it by a
# pipe): their limits are doubled, on top of any stretch for an instrumented build.
SIDRELLA_RALLENTAMENTO=$(awk -v f="${SIDRELLA_RALLENTAMENTO:-1}" 'BEGIN { if (f <= 0) f = 1; print 2 * f }')
export SIDRELLA_RALLENTAMENTO

# shellcheck source=sway.sh
source "$(dirname "$(realpath "$0")")/sway.sh"
avvia_sway "$@"

fallite=()
for prova in "$@"; do
    nome=$(basename "$prova")
    wl QT_QPA_PLATFORM=wayland QT_FONT_DPI=96 "${ambiente[@]}" "$RUN/$nome" || fallite+=("$nome")
done
[ "${#fallite[@]}" -eq 0 ] || errore "failed on Wayland: ${fallite[*]}"
