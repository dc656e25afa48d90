#!/bin/bash
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole run of the real program on an X server with a window manager, driven by real X input:
# the welcome box, the names, all twenty questions answered right, the result read through the
# accessibility tree as a screen reader reads it (41 points and their comment), "Fine".
# Usage: partita_x11.sh path/to/sidrella path/to/posti   (runs itself on a virtual X server, see xvfb.sh)
set -euo pipefail

programma=$(realpath "$1")
posti=$(realpath "$2")
# shellcheck source=comune_x11.sh
source "$(dirname "$0")/comune_x11.sh"
avvia_x11 "$programma" "$posti"
avvia_bus_accessibilita

# Client-area pixels at 96 dpi, scaled to the screen's density.
clic() {
    local x y
    x=$(awk -v v="$2" -v s="${SIDRELLA_SCALA:-1}" 'BEGIN { printf "%d", v * s }')
    y=$(awk -v v="$3" -v s="${SIDRELLA_SCALA:-1}" 'BEGIN { printf "%d", v * s }')
    xdotool mousemove --window "$1" "$x" "$y" click 1
}

lancia
fino_alla_domanda1

# Per question: where its right answer and its OK stand, in pixels of the client area at 96 dpi, as the
# program's design has them.
mapfile -t risposte < <("$posti")
[ "${#risposte[@]}" -eq 20 ] || errore "posti printed ${#risposte[@]} questions"
for n in $(seq 1 20); do
    titolo="Sidrella di Astronomia"
    [ "$n" -eq 1 ] && titolo="Sidrella di astronomia"
    w=$(attendi "$titolo")
    read -r numero rx ry ox oy <<<"${risposte[$((n - 1))]}"
    [ "$numero" -eq "$n" ] || errore "posti: line $n is question $numero"
    clic "$w" "$rx" "$ry"
    sleep 0.1
    clic "$w" "$ox" "$oy"
done

attendi "Sidrella di Astronomia - Risultati" >/dev/null
risultato=$(/usr/bin/python3 "$(dirname "$0")/leggi_risultato.py") || errore "result not readable"
echo "$risultato"
grep -qx "points=41" <<<"$risultato" || errore "the score is not 41"
grep -qx "commento=NO COMMENT... GRANDIOSO... IL MASSIMO PUNTEGGIO.. Complimenti genio dell'astronomia!!! Nessuno come te!" \
    <<<"$risultato" || errore "not the comment of 41 points"
# SIDRELLA_FOTO=file.png: keep a screenshot of the result to look at (needs ImageMagick).
[ -z "${SIDRELLA_FOTO:-}" ] || import -window root "$SIDRELLA_FOTO"
xdotool key space
fine_entro "$limite_fine_ms"
[ "$stato" -eq 0 ] || errore "exit status $stato"
echo "ended with status 0 after ${ms} ms"
