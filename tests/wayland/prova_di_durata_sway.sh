#!/bin/bash
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole runs one after another on a headless sway, through Qt's Wayland plugin, by keyboard: the welcome
# box, the names, the twenty questions, the result and "Fine", each run ending with status 0 and nothing
# on stderr. Stops at the first run that does not. A chance fault that a single run hardly ever meets (a
# crash of the toolkit while a window is hidden, once in hundreds of windows) shows here. Not part of
# the tests: it takes a while.
# Usage: prova_di_durata_sway.sh path/to/sidrella path/to/org.sidrella.Sidrella.desktop [RUNS, 200]
set -euo pipefail

# shellcheck source=sway.sh
source "$(dirname "$(realpath "$0")")/sway.sh"
avvia_sway_col_programma "$1" "$2"
partite=${3:-200}

inizio=$(adesso_ms)
for ((n = 1; n <= partite; n++)); do
    lancia
    vai_a 23
    tasti -k space # "Fine"
    fine_entro "$limite_fine_ms"
    [ "$stato" -eq 0 ] || errore "run $n of $partite: exit status $stato; stderr: $(tail -c 2000 "$RUN/stderr")"
    stderr_vuoto
    echo "run $n of $partite: status 0"
done
echo "$partite whole runs, none failed, in $((($(adesso_ms) - inizio) / 1000)) s"
