#!/bin/bash
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# Closing through the frame (Alt+F4, the window manager's Close) at each of the 23 windows ends the
# program with status 0 at once; closing a message box through its frame answers it as its cancelling
# button does. Also: Enter held down on "OK" leads on one window only.
# Usage: chiusura_x11.sh path/to/sidrella
set -euo pipefail

programma=$(realpath "$1")
# shellcheck source=comune_x11.sh
source "$(dirname "$0")/comune_x11.sh"
avvia_x11 "$programma"

chiudi_e_verifica() {
    local dove=$1
    xdotool key alt+F4
    fine_entro "$limite_fine_ms"
    [ "$stato" -eq 0 ] || errore "$dove: exit status $stato"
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
# follow press nothing. Which question the run reached is told by counting: from domanda2, exactly
# nineteen presses of OK (one a window, each waited for) lead to the result, no more and no fewer.
lancia
vai_a 3
xdotool keydown Return
sleep 6
xdotool keyup Return
attendi "Sidrella di Astronomia" >/dev/null
sleep 0.5 # any press still queued behind the release would lead on now
for n in $(seq 2 20); do
    [ "$(xdotool getwindowname "$(xdotool getactivewindow)")" = "Sidrella di Astronomia" ] ||
        errore "after the held Enter, question $n is not a question window"
    [ "$n" -eq 4 ] && xdotool key Tab # domanda4 opens with the focus on "Non lo so"
    xdotool key Return
    if [ "$n" -lt 20 ]; then
        attendi "Sidrella di Astronomia" >/dev/null
    fi
done
attendi "Sidrella di Astronomia - Risultati" >/dev/null
echo "Enter held for 6 s on OK of domanda1: it led to domanda2 only"
xdotool key space
fine_entro "$limite_fine_ms"
[ "$stato" -eq 0 ] || errore "Fine after the held Enter: exit status $stato"
