#!/bin/bash
# A whole run of the real program on an X server with a window manager, driven by real X input:
# the welcome box, the names, all twenty questions answered right, the result, "Fine".
# Usage: partita_x11.sh path/to/sidrella   (runs itself under xvfb-run when no display is given)
set -euo pipefail

programma=$(realpath "$1")
if [ -z "${SIDRELLA_X11:-}" ]; then
    export SIDRELLA_X11=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" "$0" "$programma"
fi

openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null || true' EXIT
sleep 1

"$programma" &
pid=$!

errore() { echo "FAIL: $*" >&2; exit 1; }

# Waits until the active window is a new one with this exact title; prints its id.
precedente=""
attendi() {
    local titolo=$1
    for _ in $(seq 100); do
        local w
        w=$(xdotool getactivewindow 2>/dev/null || true)
        if [ -n "$w" ] && [ "$w" != "$precedente" ] && [ "$(xdotool getwindowname "$w")" = "$titolo" ]; then
            precedente=$w
            echo "$w"
            return
        fi
        sleep 0.1
    done
    errore "no window titled '$titolo'"
}

clic() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

attendi "Sidrella di astronomia" >/dev/null
xdotool key Return

attendi "Finestra Inserimento dati" >/dev/null
xdotool type --delay 20 "Mario"
xdotool key Return
xdotool type --delay 20 "Rossi"
xdotool key Return space

attendi "Sidrella di Astronomia teorico-pratica" >/dev/null
xdotool key space

# Per question: where its right answer and its OK stand, in pixels of the client area at 96 dpi.
risposte=(
    "60 208 380 264" "44 216 364 208" "44 212 364 208" "44 156 364 208" "44 156 364 208"
    "44 220 484 232" "44 212 444 232" "44 212 364 208" "44 272 388 248" "44 212 364 208"
    "44 268 364 208" "44 212 364 208" "44 156 364 208" "44 268 420 232" "44 212 364 208"
    "44 268 364 208" "44 156 364 208" "44 152 364 208" "44 216 460 216" "44 268 364 208"
)
for n in $(seq 1 20); do
    titolo="Sidrella di Astronomia"
    [ "$n" -eq 1 ] && titolo="Sidrella di astronomia"
    w=$(attendi "$titolo")
    read -r rx ry ox oy <<<"${risposte[$((n - 1))]}"
    clic "$w" "$rx" "$ry"
    sleep 0.1
    clic "$w" "$ox" "$oy"
done

attendi "Sidrella di Astronomia - Risultati" >/dev/null
xdotool key space

stato=0
for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && errore "the program is still running after Fine"
wait "$pid" || stato=$?
pid=""
[ "$stato" -eq 0 ] || errore "exit status $stato"
