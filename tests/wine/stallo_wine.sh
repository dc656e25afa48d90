#!/bin/bash
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# The seconds of a run of the Windows program under Wine through 8 s in which the program is stopped
# (SIGSTOP, as a machine that stalls): the result, read back from the screen, counts them.
# Usage: stallo_wine.sh WINDOWS_BUILD_FOLDER
set -euo pipefail
# shellcheck source=comune_wine.sh
source "$(dirname "$0")/comune_wine.sh"

adesso() { date +%s%N; }

lancia
vai_a 2
prima_di_inizia=$(adesso)
xdotool key space
attendi "Sidrella di astronomia" >/dev/null
dopo_domanda1=$(adesso) # domanda1, whose creation starts the clock, exists between these two instants
xdotool key "$tasto_pulsante"
attendi "Sidrella di Astronomia" >/dev/null

kill -STOP "$pid"
sleep 8
kill -CONT "$pid"

for n in $(seq 2 20); do
    [ "$n" -eq 4 ] && xdotool key Tab # domanda4 opens with the focus on "Non lo so"
    [ "$n" -eq 20 ] && prima_di_ok=$(adesso)
    xdotool key "$tasto_pulsante"
    if [ "$n" -lt 20 ]; then attendi "Sidrella di Astronomia" >/dev/null; fi
done
attendi "Sidrella di Astronomia - Risultati" >/dev/null
dopo_risultato=$(adesso) # the last OK was pressed between these two instants

leggi_risultato
minimo=$(((prima_di_ok - dopo_domanda1) / 1000000000))
massimo=$(((dopo_risultato - prima_di_inizia) / 1000000000))
[ "$tempo" -ge "$minimo" ] && [ "$tempo" -le "$massimo" ] ||
    errore "the result says $tempo s; the run took between $minimo and $massimo s, 8 of them stopped"
echo "stopped 8 s in a run of $minimo to $massimo s: the result says $tempo s"
xdotool key space
fine_entro "$limite_fine_ms"
[ "$stato" -eq 0 ] || errore "exit status $stato"
