#!/bin/bash
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# The validation box belongs to the name entry under X with a window manager: its WM_TRANSIENT_FOR names
# the name-entry window (not Qt's hidden leader window), so that a window manager keeps it above that
# window, and a click on that window leaves the keyboard with the box.
# Usage: box_x11.sh path/to/sidrella   (runs itself on a virtual X server, see xvfb.sh)
set -euo pipefail

programma=$(realpath "$1")
# shellcheck source=comune_x11.sh
source "$(dirname "$0")/comune_x11.sh"
avvia_x11 "$programma"

# The window that WM_TRANSIENT_FOR of window $1 names, in decimal; empty if none.
transitoria_per() {
    local riga
    riga=$(xprop -id "$1" WM_TRANSIENT_FOR)
    [[ $riga != *"window id"* ]] || printf '%d' "${riga##* }"
}

lancia
xdotool key Return
dati=$(attendi "Finestra Inserimento dati")

xdotool key Tab Tab Return # "OK !" with both names empty
box=$(attendi "Inserimento dati scorretto")
[ "$(transitoria_per "$box")" = "$dati" ] ||
    errore "the validation box's WM_TRANSIENT_FOR is '$(xprop -id "$box" WM_TRANSIENT_FOR)', not the name entry ($dati)"
echo "the validation box is transient for the name entry"

# A click on the name entry beside the box leaves the keyboard with the box.
xdotool mousemove 40 60 click 1
sleep 0.5 # the window manager answers in its own time
[ "$(xdotool getactivewindow)" = "$box" ] ||
    errore "after a click on the name entry the active window is '$(xdotool getactivewindow getwindowname)'"
echo "after a click on the name entry the box keeps the keyboard"

# Closed as Cancel, the name entry comes back; closed through the frame, the program ends with status 0.
xdotool key Escape
attendi "Finestra Inserimento dati" >/dev/null
xdotool key alt+F4
fine_entro 1000
[ "$stato" -eq 0 ] || errore "exit status $stato"
