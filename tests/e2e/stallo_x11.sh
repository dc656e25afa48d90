#!/bin/bash
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# The seconds of a run are the seconds that really passed, even when the program could not run for a while:
# the real program is stopped (SIGSTOP) for 8 s during question 2, as a debugger, a frozen desktop or an
# overloaded machine would stop it, then let go (SIGCONT) and led to the result with real X input. The
# seconds it shows, read through the accessibility tree, must match the wall clock around the run.
# Usage: stallo_x11.sh path/to/sidrella
set -euo pipefail

programma=$(realpath "$1")
# shellcheck source=comune_x11.sh
source "$(dirname "$0")/comune_x11.sh"
avvia_x11 "$programma"
avvia_bus_accessibilita

# The seconds, read through the accessibility tree.
secondi_letti() {
    /usr/bin/python3 "$(dirname "$0")/leggi_risultato.py" | sed -n 's/^tempo=//p'
}
partita_con_stallo secondi_letti
