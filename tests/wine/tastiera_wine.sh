#!/bin/bash
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole run of the Windows program under Wine by keyboard alone: names typed, every question left at
# "Non lo so" and confirmed on OK, the result read back from the screen: 0 points, the seconds, and
# the comment that 0 points take in that many seconds; Space on "Fine" ends with status 0.
# Usage: tastiera_wine.sh WINDOWS_BUILD_FOLDER
set -euo pipefail
# shellcheck source=comune_wine.sh
source "$(dirname "$0")/comune_wine.sh"

lancia
vai_a 23 # by keys: the names, the rules, twenty times OK (a Tab first where the focus opens elsewhere)
leggi_risultato
echo "$letto"
[ "$punteggio" = 0 ] || errore "the score is $punteggio, not 0"
secondi=$tempo
[ "$secondi" -gt 0 ] || errore "0 seconds on the result window"
if [ "$secondi" -lt 30 ]; then
    previsto="Bravo.. due sono le cose: o non hai risposto a niente o sei zero nel senso che sei migliore dei negativi! Non ti esaltare però"
else
    previsto="Equilibrato! ZERO PUNTI!! Eppure..ti sei impegnato.. studia un po' va! "
fi
[ "$(parole "$commento")" = "$(parole "$previsto")" ] || errore "not the comment of 0 points in $secondi s: $commento"
xdotool key space
fine_entro "$limite_fine_ms"
[ "$stato" -eq 0 ] || errore "exit status $stato"
echo "0 points in $secondi s, with their comment; ended with status 0"
