#!/bin/bash
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# Closing through the frame (Alt+F4, the window manager's Close) at each of the 23 windows ends the
# program with status 0 within a second, leaving nothing running; closing a message box through its
# frame answers it as its cancelling button does. Also: Enter held down on "OK" leads on one window only.
# Usage: chiusura_x11.sh path/to/sidrella
set -euo pipefail

programma=$(realpath "$1")
# shellcheck source=comune_x11.sh
source "$(dirname "$0")/comune_x11.sh"
avvia_x11 "$programma"

# From the welcome box to window `posizione` of the sequence (1 dati_personali ... 23 risultato).
vai_a() {
    local posizione=$1
    xdotool key Return
    attendi "Finestra Inserimento dati" >/dev/null
    [ "$posizione" -ge 2 ] || return 0
    xdotool type "M"
    xdotool key Return
    xdotool type "R"
    xdotool key Return Return
    attendi "Sidrella di Astronomia teorico-pratica" >/dev/null
    [ "$posizione" -ge 3 ] || return 0
    xdotool key space
    for n in $(seq 1 20); do
        local titolo="Sidrella di Astronomia"
        [ "$n" -eq 1 ] && titolo="Sidrella di astronomia"
        attendi "$titolo" >/dev/null
        [ "$posizione" -gt $((n + 2)) ] || return 0
        [ "$n" -eq 4 ] && xdotool key Tab # domanda4 opens with the focus on "Non lo so"
        xdotool key Return
    done
    attendi "Sidrella di Astronomia - Risultati" >/dev/null
}

chiudi_e_verifica() {
    local dove=$1
    xdotool key alt+F4
    fine_entro 1000
    [ "$stato" -eq 0 ] || errore "$dove: exit status $stato"
    pgrep -f "^$programma" >/dev/null && errore "$dove: a process is left running"
    echo "closed at $dove: status 0 after ${ms} ms"
}

for posizione in $(seq 1 23); do
    lancia
    vai_a "$posizione"
    chiudi_e_verifica "window $posizione"
done

# The welcome box closed through its frame is dismissed, as its OK does: the name entry follows.
lancia
xdotool key alt+F4
attendi "Finestra Inserimento dati" >/dev/null
chiudi_e_verifica "name entry after closing the welcome box"

# The validation box closed through its frame acts as Retry and Cancel: the name entry stays.
lancia
vai_a 1
xdotool key Tab Tab Return # "OK !" with both names empty
attendi "Inserimento dati scorretto" >/dev/null
xdotool key alt+F4
attendi "Finestra Inserimento dati" >/dev/null
chiudi_e_verifica "name entry after closing the validation box"

# Enter held down on "OK" of domanda1: the first press leads on, the hundreds of auto-repeats that
# follow press nothing, so only domanda2 of the nineteen like-titled windows exists.
lancia
vai_a 3
xdotool keydown Return
sleep 6
xdotool keyup Return
sleep 0.3
attendi "Sidrella di Astronomia" >/dev/null
creati=0 # xdotool matches names regardless of case: domanda1's small a must not count
for w in $(xdotool search --name '^Sidrella di Astronomia$'); do
    [ "$(xdotool getwindowname "$w")" = "Sidrella di Astronomia" ] && creati=$((creati + 1))
done
[ "$creati" -eq 1 ] || errore "Enter held down went on to $creati question windows"
echo "Enter held for 6 s on OK: one step"
chiudi_e_verifica "domanda2 after the held Enter"
