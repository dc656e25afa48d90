#!/bin/bash
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# The validation box belongs to the name entry under X with a window manager: its WM_TRANSIENT_FOR names
# the name-entry window (not Qt's hidden leader window), so that a window manager keeps it above that
# window.
# Usage: box_x11.sh path/to/sidrella   (runs itself under xvfb-run, on the first free display from 50)
set -euo pipefail

programma=$(realpath "$1")
if [ -z "${SIDRELLA_X11:-}" ]; then
    export SIDRELLA_X11=1
    exec xvfb-run -a -n 50 -s "-screen 0 1280x1024x24 -dpi 96" "$0" "$@"
fi

errore() {
    echo "FAIL: $*" >&2
    exit 1
}

XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
openbox >/dev/null 2>&1 &
wm=$!
pid=""
trap 'kill $wm $pid 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT
trap 'exit 1' HUP INT TERM
# A window mapped before the window manager runs would never be given the focus.
for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done

# Waits until the active window is a new one with this exact title; prints its id.
precedente=""
attendi() {
    local w
    for _ in $(seq 200); do
        w=$(xdotool getactivewindow 2>/dev/null || true)
        if [ -n "$w" ] && [ "$w" != "$precedente" ] && [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$1" ]; then
            precedente=$w
            echo "$w"
            return
        fi
        sleep 0.05
    done
    errore "no window titled '$1' became active"
}

# The window that WM_TRANSIENT_FOR of window $1 names, in decimal; empty if none.
transitoria_per() {
    local riga
    riga=$(xprop -id "$1" WM_TRANSIENT_FOR)
    [[ $riga != *"window id"* ]] || printf '%d' "${riga##* }"
}

"$programma" &
pid=$!
attendi "Sidrella di astronomia" >/dev/null
xdotool key Return
dati=$(attendi "Finestra Inserimento dati")

xdotool key Tab Tab Return # "OK !" with both names empty
box=$(attendi "Inserimento dati scorretto")
[ "$(transitoria_per "$box")" = "$dati" ] ||
    errore "the validation box's WM_TRANSIENT_FOR is '$(xprop -id "$box" WM_TRANSIENT_FOR)', not the name entry ($dati)"
echo "the validation box is transient for the name entry"

# Closed as Cancel, the name entry comes back; closed through the frame, the program ends with status 0.
xdotool key Escape
attendi "Finestra Inserimento dati" >/dev/null
xdotool key alt+F4
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
done
stato=0
wait "$pid" || stato=$?
pid=""
[ "$stato" -eq 0 ] || errore "exit status $stato"
