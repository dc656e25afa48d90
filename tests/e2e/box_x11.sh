#!/bin/bash
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# The validation box belongs to the name entry under X with a window manager: its WM_TRANSIENT_FOR names
# the name-entry window (not Qt's hidden leader window), so that a window manager keeps it above that
# window, and a click on that window leaves the keyboard with the box.
# Usage: box_x11.sh path/to/sidrella   (runs itself under xvfb-run, on the first free display from 50)
set -euo pipefail

programma=$(realpath "$1")
if [ -z "${SIDRELLA_X11:-}" ]; then
    export SIDRELLA_X11=1
    exec xvfb-run -a -n 50 -s "-screen 0 1280x1024x24 -dpi 96" "$0" "$@"
fi

# shellcheck source=comune_x11.sh
source "$(dirname "$0")/comune_x11.sh"
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm $pid 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT
trap 'exit 1' HUP INT TERM
# A window mapped before the window manager runs would never be given the focus.
for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done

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
