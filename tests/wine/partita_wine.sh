#!/bin/bash
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole run of the Windows program under Wine, driven by real X input: the welcome box, the names, all
# twenty questions answered right by mouse, the result read back from the screen (41 points and their
# comment), "Fine" ending the program with status 0.
# Usage: partita_wine.sh WINDOWS_BUILD_FOLDER
set -euo pipefail
# shellcheck source=comune_wine.sh
source "$(dirname "$0")/comune_wine.sh"

lancia
fino_alla_domanda1

# Where each question's right answer and its OK stand, in pixels of the client area, as the design has them.
mapfile -t risposte < <("$wine_sh" "$cartella_exe/posti.exe" | tr -d '\r')
[ "${#risposte[@]}" -eq 20 ] || errore "posti printed ${#risposte[@]} questions"
# The question windows are all maximized alike: the clicks go to the screen's pixels from the first one's
# corner.
origine=""
for n in $(seq 1 20); do
    titolo="Sidrella di Astronomia"
    [ "$n" -eq 1 ] && titolo="Sidrella di astronomia"
    attendi "$titolo" >/dev/null
    for _ in $(seq 50); do
        [ -z "$origine" ] || break
        origine=$(angolo_di getactivewindow)
        [ -n "$origine" ] || sleep 0.1
    done
    [ -n "$origine" ] || errore "question $n: its window's place cannot be read"
    read -r x0 y0 <<<"$origine"
    read -r numero rx ry ox oy <<<"${risposte[$((n - 1))]}"
    [ "$numero" -eq "$n" ] || errore "posti: line $n is question $numero"
    xdotool mousemove $((x0 + rx)) $((y0 + ry)) click 1
    sleep 0.1
    xdotool mousemove $((x0 + ox)) $((y0 + oy)) click 1
done

attendi "Sidrella di Astronomia - Risultati" >/dev/null
leggi_risultato
echo "$letto"
[ "$punteggio" = 41 ] || errore "the score is $punteggio, not 41"
[ "$(parole "$commento")" = "$(parole "NO COMMENT... GRANDIOSO... IL MASSIMO PUNTEGGIO.. Complimenti genio dell'astronomia!!! Nessuno come te!")" ] ||
    errore "not the comment of 41 points: $commento"
[ -z "${SIDRELLA_FOTO:-}" ] || import -window root "$SIDRELLA_FOTO"
xdotool key space
fine_entro "$limite_fine_ms"
[ "$stato" -eq 0 ] || errore "exit status $stato"
echo "ended with status 0 after ${ms} ms"
