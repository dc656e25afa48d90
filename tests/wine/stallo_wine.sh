#!/bin/bash
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# The seconds of a run of the Windows program under Wine through 8 s in which the program is stopped
# (SIGSTOP, as a machine that stalls): the result, read back from the screen, counts them.
# Usage: stallo_wine.sh WINDOWS_BUILD_FOLDER
set -euo pipefail
# shellcheck source=comune_wine.sh
source "$(dirname "$0")/comune_wine.sh"

# The seconds, read back from the screen.
secondi_letti() {
    leggi_risultato
    echo "$tempo"
}
partita_con_stallo secondi_letti
