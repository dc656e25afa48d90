#!/bin/bash
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole run on KDE's compositor, KWin, through Qt's Wayland plugin: KWin in a window of a virtual X
# server, driven by real X input through it, its window list read through its scripting interface. Every
# window and box is active when it comes up, with its caption exactly as designed (no "<2>") and the menu
# entry's name as app id; after a click on the name entry while the validation box is up, the box, its
# dialog, is above it and has the keyboard (kept, or taken back), without a click on it; "Fine" ends the
# program with status 0.
# Usage: partita_kwin.sh path/to/sidrella path/to/org.sidrella.Sidrella.desktop
set -euo pipefail

cartella=$(dirname "$(realpath "$0")")
# KWin draws its output in a window of a virtual X server of its own (it picks a free display itself).
if [ -z "${SIDRELLA_X11:-}" ]; then
    SIDRELLA_X11=1 exec "$cartella/../e2e/xvfb.sh" 1280x1024x24 96 "$0" "$@"
fi
# shellcheck source=comune_wayland.sh
source "$cartella/comune_wayland.sh"
app_id=$(basename "$2" .desktop)
# A copy of KWin: the installed one carries a file capability, which an unprivileged sandbox refuses.
prepara_cartella "$1" "$(command -v kwin_wayland)" "$cartella/kwin-finestre.js"
programma=$(basename "$1")

avvia_bus # KWin's own, which it needs and answers on
# A tap is a press and a release, and KWin on a busy machine may pass the release on late; the program's own
# key repeat would turn the tap into a held key. Its seat repeats no key.
mkdir -p "$RUN/.config"
printf '[Keyboard]\nKeyRepeat=nothing\n' >"$RUN/.config/kcminputrc"
kw() {
    come_utente DISPLAY="$DISPLAY" DBUS_SESSION_BUS_ADDRESS="unix:path=$RUN/bus" WAYLAND_DISPLAY=sidrella-w-kwin "$@"
}
in_sottofondo DISPLAY="$DISPLAY" DBUS_SESSION_BUS_ADDRESS="unix:path=$RUN/bus" KWIN_COMPOSE=Q \
    "$RUN/kwin_wayland" --x11-display "$DISPLAY" --width 1280 --height 1024 --socket sidrella-w-kwin \
    --no-lockscreen --no-global-shortcuts --no-kactivities >"$RUN/kwin.log" 2>&1
avviati+=("$ultimo")
# Its scripting interface, which lists the windows, comes up on the bus after KWin itself answers there.
attendi_che "KWin's scripting did not start" kw dbus-send --session --print-reply \
    --dest=org.kde.KWin /Scripting org.kde.kwin.Scripting.isScriptLoaded string:sidrella
attendi_che "KWin's Wayland socket did not appear" test -S "$RUN/sidrella-w-kwin"
xdotool mousemove 640 512

# KWin's window list, as kwin-finestre.js prints it, without the tag and the round: one window a line.
# (Called in subshells: each round is named by the clock.) A loaded script is an object at /Scripting/ScriptN
# in KWin 6, at /N in KWin 5.
finestre() {
    local giro
    giro=$(date +%s%N)
    { echo "var giro = \"$giro\";"; cat "$RUN/kwin-finestre.js"; } >"$RUN/giro$giro.js"
    chmod 644 "$RUN/giro$giro.js"
    kw sh -c "id=\$(dbus-send --session --print-reply --dest=org.kde.KWin /Scripting \
        org.kde.kwin.Scripting.loadScript string:'$RUN/giro$giro.js' string:giro$giro | awk '/int32/ { print \$2 }')
        for percorso in /Scripting/Script\$id /\$id; do
            dbus-send --session --print-reply --dest=org.kde.KWin \$percorso org.kde.kwin.Script.run \
                >/dev/null 2>&1 && break
        done
        dbus-send --session --print-reply --dest=org.kde.KWin \$percorso org.kde.kwin.Script.stop >/dev/null"
    local fine
    fine=$(($(adesso_ms) + $(limite 10000)))
    until grep -aq "SIDRELLA-FINE	$giro\$" "$RUN/kwin.log"; do
        [ "$(adesso_ms)" -lt "$fine" ] || errore "KWin's window list did not come"
        sleep 0.02
    done
    grep -a "^js: SIDRELLA	$giro	" "$RUN/kwin.log" | cut -f 3- || true
}

# Waits until the active window is a new one; it must have exactly the caption `titolo` and the app id.
# Sets `finestra` to its KWin id and `riga` to its line.
precedente=""
attendi() {
    local titolo=$1 fine id didascalia classe desktop attiva
    fine=$(($(adesso_ms) + $(limite 10000)))
    while :; do
        riga=$(finestre | awk -F '\t' '$5 == "true"')
        if [ -n "$riga" ]; then
            IFS=$'\t' read -r id didascalia classe desktop attiva _ <<<"$riga"
            if [ "$id" != "$precedente" ]; then
                [ "$didascalia" = "$titolo" ] || errore "a window came up as '$didascalia', not '$titolo'"
                if [ "$classe" != "$app_id" ] || [ "$desktop" != "$app_id" ]; then
                    errore "'$titolo' has app id '$classe' and desktop file '$desktop', not '$app_id'"
                fi
                precedente=$id
                finestra=$id
                return
            fi
        fi
        [ "$(adesso_ms)" -lt "$fine" ] || errore "no new active window; expected '$titolo'; windows: $(finestre)"
        sleep 0.05
    done
}

kw QT_QPA_PLATFORM=wayland "${ambiente[@]}" "$RUN/$programma" 2>>"$RUN/stderr" &
pid=$!
attendi "Sidrella di astronomia"
xdotool key Return
attendi "Finestra Inserimento dati"
dati=$finestra

xdotool key Tab Tab Return # "OK !" with both names empty
attendi "Inserimento dati scorretto"
box=$finestra
[ "$(cut -f 6 <<<"$riga")" = "Finestra Inserimento dati" ] || errore "the validation box is not the name entry's dialog"
# A click on the name entry beside the box. KWin 5 gives the name entry the keyboard: the box must open anew
# above it, its dialog, and take the keyboard back by itself, a new box window, active, with no click on it.
# KWin 6 knows the box for a modal dialog (xdg-dialog, Qt 6.8) and leaves it the keyboard: then the same box
# must stay active throughout a second.
xdotool mousemove 40 60 click 1
fine=$(($(adesso_ms) + $(limite 10000)))
fermo_da=$(adesso_ms)
while :; do
    riga=$(finestre | awk -F '\t' '$5 == "true"')
    IFS=$'\t' read -r id didascalia _ <<<"$riga"
    if [ "$didascalia" = "Inserimento dati scorretto" ]; then
        [ "$id" = "$box" ] || break
        [ $(($(adesso_ms) - fermo_da)) -lt 1000 ] || break
    else
        fermo_da=$(adesso_ms)
    fi
    [ "$(adesso_ms)" -lt "$fine" ] ||
        errore "after a click on the name entry the box did not take the keyboard back: $(finestre)"
    sleep 0.05
done
box=$id
[ "$(cut -f 6 <<<"$riga")" = "Finestra Inserimento dati" ] || errore "the box shown anew is not the name entry's dialog"
for _ in $(seq 10); do # watched for half a second: KWin answers in its own time
    elenco=$(finestre)
    strato_dati=$(awk -F '\t' -v id="$dati" '$1 == id { print $7 }' <<<"$elenco")
    strato_box=$(awk -F '\t' -v id="$box" '$1 == id { print $7 }' <<<"$elenco")
    attiva=$(awk -F '\t' '$5 == "true" { print $1 }' <<<"$elenco")
    [ "$strato_box" -gt "$strato_dati" ] || errore "after a click on the name entry the box fell behind it: $elenco"
    [ "$attiva" = "$box" ] || errore "the box lost the keyboard again: $elenco"
    sleep 0.05
done
# Keys reach it: Escape closes it, as Cancel.
xdotool key Escape
precedente=$box
attendi "Finestra Inserimento dati"
[ "$finestra" = "$dati" ] || errore "another name entry came up"
[ "$(finestre | wc -l)" -eq 1 ] || errore "the box is still up: $(finestre)"
echo "after a click on the name entry the validation box came back above it with the keyboard"

xdotool key Tab Tab
xdotool type --delay 20 Mario
xdotool key Return
xdotool type --delay 20 Rossi
xdotool key Return Return
attendi "Sidrella di Astronomia teorico-pratica"
xdotool key space
attendi "Sidrella di astronomia"
for n in $(seq 2 20); do
    [ "$n" -ne 5 ] || xdotool key Tab # domanda4 opens with the focus on "Non lo so"
    xdotool key Return
    attendi "Sidrella di Astronomia"
done
xdotool key Return
attendi "Sidrella di Astronomia - Risultati"
echo "every window came up active, with its caption as designed and the app id $app_id"

xdotool key space
fine_entro "$limite_fine_ms"
[ "$stato" -eq 0 ] || errore "exit status $stato"
stderr_vuoto
echo "whole run on KWin ended with status 0 after ${ms} ms"
