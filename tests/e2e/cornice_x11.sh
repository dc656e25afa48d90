#!/bin/bash
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# The windows as openbox frames them: every message box is wide enough for its frame to show the whole
# title; the centred windows (inizio, and dati_personali, domanda1, domanda2 once restored) are centred
# by their frame, measured with the frame extents the window manager reports; every window carries the
# program's icon and the X11 class that the menu entry names as StartupWMClass.
# Usage: cornice_x11.sh path/to/sidrella path/to/org.sidrella.Sidrella.desktop
# With SIDRELLA_FOTO=folder it leaves a screenshot of the validation box there.
set -euo pipefail

programma=$(realpath "$1")
voce=$(realpath "$2")
# shellcheck source=comune_x11.sh
source "$(dirname "$0")/comune_x11.sh"
avvia_x11 "$programma" "$voce"

classe_attesa=$(sed -n 's/^StartupWMClass=//p' "$voce")
[ -n "$classe_attesa" ] || classe_attesa=$(basename "$voce" .desktop)

# left right top bottom of the window's frame, as the window manager reports them.
estensioni() {
    xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ','
}

# Client geometry on the root window: x y width height.
geometria() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /^  Width/ { w = $2 } /^  Height/ { h = $2 } END { print x, y, w, h }'
}

identita() {
    local w=$1 dove=$2 classe
    classe=$(xprop -id "$w" WM_CLASS | sed -n 's/.*= "[^"]*", "\([^"]*\)"$/\1/p')
    [ "$classe" = "$classe_attesa" ] || errore "$dove: WM_CLASS class '$classe', the menu entry says '$classe_attesa'"
    local icona
    icona=$(xprop -id "$w" _NET_WM_ICON)
    # The program's icon comes in the sizes it is drawn at, up to 128 px (at scale 1 or 2); a window
    # manager's stand-in for a window without one is a single 48-px picture.
    [[ "$icona" == *"Icon (128 x 128)"* ]] || errore "$dove: not the program's icon (_NET_WM_ICON: ${icona:0:60})"
    # and pictures, not transparent squares: xprop draws a pixel that is not transparent as a shade, and
    # the program's rounded square fills most of its 32 x 32 picture (there at every scale).
    local disegnati
    disegnati=$(awk '/Icon \(32 x 32\)/ { n = 32; next } n-- > 0 { gsub(/[ \t]/, ""); c += length($0) } END { print c + 0 }' \
        <<<"$icona")
    [ "$disegnati" -ge 640 ] || errore "$dove: the icon's 32-px picture has $disegnati drawn pixels of 1024"
}

centrata() {
    local w=$1 dove=$2 sx sy l r t b x y cw ch
    read -r sx sy < <(xwininfo -root | awk '/^  Width/ { w = $2 } /^  Height/ { h = $2 } END { print w, h }')
    # Twice the frame's centre against the screen's size, so that odd sizes need no rounding, within a
    # pixel of Qt's scale (frame extents of an odd number of pixels do not halve at scale 2); the window
    # manager is given a second to settle.
    local dx dy tolleranza=$((2 * ${SIDRELLA_SCALA:-1}))
    for _ in $(seq 10); do
        read -r l r t b < <(estensioni "$w")
        read -r x y cw ch < <(geometria "$w")
        dx=$((2 * (x - l) + cw + l + r - sx)) dy=$((2 * (y - t) + ch + t + b - sy))
        [ "${dx#-}" -le "$tolleranza" ] && [ "${dy#-}" -le "$tolleranza" ] && break
        sleep 0.1
    done
    [ "${dx#-}" -le "$tolleranza" ] && [ "${dy#-}" -le "$tolleranza" ] ||
        errore "$dove: frame centre off the screen's by ($((dx / 2)), $((dy / 2))) px (extents $l $r $t $b)"
    echo "$dove: centred by its frame (extents $l $r $t $b)"
}

# openbox's default theme draws titles in "sans" 8 pt bold, beside four buttons (icon, iconify,
# maximize, close), each narrower than the title bar is high.
titolo_intero() {
    local w=$1 dove=$2 titolo l r t b x y cw ch testo dpi
    titolo=$(xdotool getwindowname "$w")
    read -r l r t b < <(estensioni "$w")
    read -r x y cw ch < <(geometria "$w")
    dpi=$(xdpyinfo | awk '/resolution:/ && !d { split($2, r, "x"); d = r[1] } END { print d }')
    testo=$(convert -density "$dpi" -font "$(fc-match -f '%{file}' sans:bold)" -pointsize 8 label:"$titolo" \
        -format '%w' info:)
    [ $((cw + l + r)) -ge $((testo + 4 * t)) ] ||
        errore "$dove: a frame $((cw + l + r)) px wide for a title of $testo px and buttons of $((4 * t))"
    echo "$dove: '$titolo' ($testo px) whole in a frame $((cw + l + r)) px wide"
}

# Restores a maximized window as a user does, with a double click on its title bar.
ripristina() {
    local w=$1
    xdotool mousemove 640 8 click --repeat 2 --delay 80 1
    for _ in $(seq 50); do
        [[ "$(xprop -id "$w" _NET_WM_STATE)" == *MAXIMIZED* ]] || return 0
        sleep 0.1
    done
    errore "window $w not restored"
}

lancia
w=$(xdotool getactivewindow)
identita "$w" "welcome box"
titolo_intero "$w" "welcome box"
xdotool key Return

w=$(attendi "Finestra Inserimento dati")
precedente=$w
identita "$w" dati_personali
ripristina "$w"
centrata "$w" "dati_personali restored"

xdotool key Tab Tab Return # "OK !" with both names empty
b=$(attendi "Inserimento dati scorretto")
precedente=$b
identita "$b" "validation box"
titolo_intero "$b" "validation box"
if [ -n "${SIDRELLA_FOTO:-}" ]; then
    import -window root "$SIDRELLA_FOTO/box_dati_scorretti_openbox.png"
fi
xdotool key alt+F4
precedente=""
attendi "Finestra Inserimento dati" >/dev/null
xdotool key Tab Tab
xdotool type "M"
xdotool key Return
xdotool type "R"
xdotool key Return Return

w=$(attendi "Sidrella di Astronomia teorico-pratica")
precedente=$w
identita "$w" inizio
centrata "$w" inizio
xdotool key space

for n in 1 2; do
    titolo="Sidrella di Astronomia"
    [ "$n" -eq 1 ] && titolo="Sidrella di astronomia"
    w=$(attendi "$titolo")
    precedente=$w
    identita "$w" "domanda$n"
    ripristina "$w"
        centrata "$w" "domanda$n restored"
    xdotool windowactivate --sync "$w"
    xdotool key Return # "OK" has the focus
done
attendi "Sidrella di Astronomia" >/dev/null
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=""
