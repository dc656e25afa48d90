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

adesso() { date +%s%N; }

lancia
vai_a 2
prima_di_inizia=$(adesso)
xdotool key space
attendi "Sidrella di astronomia" >/dev/null
dopo_domanda1=$(adesso) # domanda1, whose creation starts the clock, exists between these two instants
xdotool key Return
attendi "Sidrella di Astronomia" >/dev/null

kill -STOP "$pid"
sleep 8
kill -CONT "$pid"

for n in $(seq 2 20); do
    [ "$n" -eq 4 ] && xdotool key Tab # domanda4 opens with the focus on "Non lo so"
    [ "$n" -eq 20 ] && prima_di_ok=$(adesso)
    xdotool key Return
    if [ "$n" -lt 20 ]; then attendi "Sidrella di Astronomia" >/dev/null; fi
done
attendi "Sidrella di Astronomia - Risultati" >/dev/null
dopo_risultato=$(adesso) # the last OK was pressed between these two instants

risultato=$(/usr/bin/python3 "$(dirname "$0")/leggi_risultato.py") || errore "result not readable"
tempo=$(sed -n 's/^tempo=//p' <<<"$risultato")
[[ "$tempo" =~ ^[0-9]+$ ]] || errore "no seconds on the result window: $risultato"
# Whole seconds between the creation of domanda1 and the last OK lie between these two bounds.
minimo=$(((prima_di_ok - dopo_domanda1) / 1000000000))
massimo=$(((dopo_risultato - prima_di_inizia) / 1000000000))
[ "$tempo" -ge "$minimo" ] && [ "$tempo" -le "$massimo" ] ||
    errore "the result says $tempo s; the run took between $minimo and $massimo s, 8 of them stopped"
echo "stopped 8 s in a run of $minimo to $massimo s: the result says $tempo s"
xdotool key space
fine_entro "$limite_fine_ms"
[ "$stato" -eq 0 ] || errore "exit status $stato"
