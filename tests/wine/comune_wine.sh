# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the tests of the Windows program: the X tests' own harness (a virtual X server with openbox,
# real X input, the same waits), with the program and the tools run under Wine (wine.sh).
# Each script is given the Windows build's folder.
# shellcheck shell=bash

cartella_exe=$(realpath "$1")
wine_sh="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/wine.sh"
# shellcheck source=../e2e/comune_x11.sh
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/comune_x11.sh"
avvia_x11 "$@"
# The program as the X tests start it: a command whose process is the program's (wine.sh ends in exec, and
# so does Wine's loader), so that its exit status and signals are the program's.
programma=$(mktemp)
printf '#!/bin/sh\nexec "%s" "%s" "$@"\n' "$wine_sh" "$cartella_exe/sidrella.exe" >"$programma"
chmod +x "$programma"
# Wine's own processes (its server, its desktop) would outlive the test and its X server.
trap 'rm -f "$programma"; ferma_tutto; "$wine_sh" --wineserver -k 2>/dev/null; "$wine_sh" --wineserver -w' EXIT

# Wine misses a key's release when the window that had the key is gone by then (a button that closes its
# window on Return), and takes the next press of that key for a repeat, which buttons ignore: buttons are
# pressed with Space here, which acts on the release, while the window is still there.
tasto_pulsante=space

# Wine's processes of an earlier test, started on another display, are stopped; the first program then
# starts Wine's services again, which a slow machine takes seconds over: waited for here, once, so that
# the program's first window comes within the usual wait.
"$wine_sh" --wineserver -k 2>/dev/null || true
"$wine_sh" --wineserver -w
"$wine_sh" cmd /c exit 0 >/dev/null 2>&1 || true

# Where a window's top-left corner stands on the screen ("X Y"), the window given as xdotool's commands
# that find it (getactivewindow, search ...); empty where it cannot be read (one Wine has just replaced).
# Wine may replace a window's X window while it settles, so the tests click the screen's pixels from this
# corner rather than aim at a window id.
angolo_di() {
    { xdotool "$@" getwindowgeometry --shell 2>/dev/null || true; } |
        awk -F= '$1 == "X" { x = $2 } $1 == "Y" { y = $2 } END { if (x != "" && y != "") print x, y }'
}

# The result window read back from the screen, as a sighted user reads it: a picture of the screen, read by
# OCR (tesseract, Italian). (Through UI Automation, as a screen reader would, Wine 8's client stalls on Qt's
# tree.) Sets `punteggio` and `tempo` to the figures after their captions, `commento` to the text below the
# table, and `letto` to all that was read. The window is painted in its own time after it has become
# active: it is read again until the score and the seconds stand beside their captions, for 30 s at most.
leggi_risultato() {
    local foto fine
    foto=$(mktemp --suffix=.png)
    fine=$(($(date +%s) + 30))
    while :; do
        import -window root "$foto"
        convert "$foto" -colorspace Gray -resize 300% "$foto"
        letto=$(tesseract "$foto" - -l ita --psm 4 2>/dev/null)
        punteggio=$(sed -n 's/^Punteggio ottenuto: *\(-\{0,1\}\) *\([0-9][0-9]*\)$/\1\2/p' <<<"$letto")
        tempo=$(sed -n 's/^Tempo impiegato: *\([0-9][0-9]*\) *Secondi$/\1/p' <<<"$letto")
        [ -z "$punteggio" ] || [ -z "$tempo" ] || break
        [ "$(date +%s)" -lt "$fine" ] || { rm -f "$foto"; errore "the result cannot be read; read: $letto"; }
        sleep 0.2
    done
    rm -f "$foto"
    commento=$(sed -n '/^Punteggio massimo:/,$p' <<<"$letto" | tail -n +2 | tr '\n' ' ' | tr -s ' ' |
        sed 's/^ //; s/ $//')
}

# The words of a text, without its punctuation: what OCR reads surely (it can take ".." for "...").
parole() {
    sed 's/[[:punct:]]//g' <<<"$1" | tr -s ' ' | sed 's/^ //; s/ $//'
}
