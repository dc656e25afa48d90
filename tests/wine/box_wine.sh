#!/bin/bash
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# The validation box of the Windows program under Wine: "OK !" with the surname missing brings "Inserimento
# dati scorretto"; it keeps the keyboard over the name entry; Enter on it gives the name entry back, and a
# frame close there ends the program with status 0.
# Usage: box_wine.sh WINDOWS_BUILD_FOLDER
set -euo pipefail
# shellcheck source=comune_wine.sh
source "$(dirname "$0")/comune_wine.sh"

lancia
xdotool key "$tasto_pulsante"
attendi "Finestra Inserimento dati" >/dev/null
xdotool type --delay 20 "Mario"
xdotool key Tab Tab Return # "OK !" with the surname empty
box=$(attendi "Inserimento dati scorretto")
echo "the validation box came with the surname missing"
origine=$(angolo_di search --name '^Finestra Inserimento dati$')
[ -n "$origine" ] || errore "the name entry's place cannot be read"
read -r x0 y0 <<<"$origine"
xdotool mousemove $((x0 + 40)) $((y0 + 60)) click 1
sleep 0.5 # the window manager answers in its own time
[ "$(xdotool getactivewindow)" = "$box" ] ||
    errore "after a click on the name entry the active window is '$(xdotool getactivewindow getwindowname)'"
echo "after a click on the name entry the box keeps the keyboard"
xdotool key Return
precedente="" # the name entry itself comes back
attendi "Finestra Inserimento dati" >/dev/null
echo "Enter on the box gives the name entry back"
xdotool key alt+F4
fine_entro "$limite_fine_ms"
[ "$stato" -eq 0 ] || errore "exit status $stato"
