#!/bin/bash
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole run on GNOME's compositor, mutter (headless), through Qt's Wayland plugin, with keys from a
# RemoteDesktop session. mutter has no window list to read without GNOME Shell: what it does is read from
# the program's Wayland protocol log, where it gives the keyboard focus to a surface. Every window and box
# is given the focus as it comes up, with its caption as designed and the menu entry's name as app id; the
# validation box is the name entry's xdg child, and keys reach it; "Fine" ends the program with status 0.
# The program is started as GNOME's shell starts it: with an activation token for the click that launched
# it, here from a stand-in launcher's window.
# Usage: partita_mutter.sh path/to/sidrella path/to/org.sidrella.Sidrella.desktop path/to/lanciatore
set -euo pipefail

cartella=$(dirname "$(realpath "$0")")
# shellcheck source=comune_wayland.sh
source "$cartella/comune_wayland.sh"
app_id=$(basename "$2" .desktop)
prepara_cartella "$1" "$3" "$cartella/mutter-keys.py" "$cartella/stato_wayland.awk"
programma=$(basename "$1")

avvia_bus
# A tap is a press and a release, and mutter on a busy machine may pass the release on late; the program's
# own key repeat would turn the tap into a held key that walks the focus on. Its seat repeats no key.
mkdir -p "$RUN/.config/glib-2.0/settings"
printf '[org/gnome/desktop/peripherals/keyboard]\nrepeat=false\n' >"$RUN/.config/glib-2.0/settings/keyfile"
mu() {
    come_utente DBUS_SESSION_BUS_ADDRESS="unix:path=$RUN/bus" WAYLAND_DISPLAY=sidrella-w-mutter "$@"
}
in_sottofondo DBUS_SESSION_BUS_ADDRESS="unix:path=$RUN/bus" GSETTINGS_BACKEND=keyfile \
    mutter --headless --wayland --no-x11 --virtual-monitor 1280x1024 --wayland-display=sidrella-w-mutter \
    >"$RUN/mutter.log" 2>&1
avviati+=("$ultimo")
attendi_che "mutter did not start" mu dbus-send --session --print-reply --dest=org.gnome.Mutter.RemoteDesktop \
    /org/gnome/Mutter/RemoteDesktop org.freedesktop.DBus.Peer.Ping
# Its seat has a keyboard once a RemoteDesktop session has sent a key.
mu mkfifo "$RUN/tasti"
in_sottofondo DBUS_SESSION_BUS_ADDRESS="unix:path=$RUN/bus" python3 "$RUN/mutter-keys.py" "$RUN/tasti" \
    >"$RUN/tasti.log" 2>&1
avviati+=("$ultimo")
attendi_che "no RemoteDesktop session" grep -q started "$RUN/tasti.log"
tasti() { # lines for mutter-keys.py: "tap Return", "type Mario" ...
    printf '%s\n' "$@" >"$RUN/tasti"
}
tasti "tap Shift_L"
attendi_che "mutter took no key" grep -q "done tap Shift_L" "$RUN/tasti.log"

# Waits until the keyboard focus has gone to a new surface: its toplevel must have exactly the title
# `titolo` and the app id; sets `genitore` to the title of its parent, if it has one.
ingressi=0
attendi() {
    local titolo=$1 fine n t a
    fine=$(($(adesso_ms) + $(limite 10000)))
    while :; do
        IFS=$'\t' read -r n t a genitore < <(awk -f "$RUN/stato_wayland.awk" "$RUN/wayland.log")
        if [ "$n" -gt "$ingressi" ] && [ -n "$t" ]; then
            [ "$t" = "$titolo" ] || errore "the focus went to '$t', not '$titolo'"
            [ "$a" = "$app_id" ] || errore "'$titolo' has app id '$a', not '$app_id'"
            ingressi=$n
            return
        fi
        [ "$(adesso_ms)" -lt "$fine" ] || errore "no new window was given the focus; expected '$titolo'"
        sleep 0.05
    done
}

# The launcher's window fills the output; a click on it gets a token for the program's app id.
mu "$RUN/$(basename "$3")" "$app_id" >"$RUN/lanciatore.log" 2>&1 &
avviati+=("$!")
attendi_che "the launcher's window did not come up" grep -qx pronto "$RUN/lanciatore.log"
# The seat gains a pointer when the RemoteDesktop session first moves one, and the launcher learns of it
# only then: the pointer is moved until it is seen entering the launcher's window.
fine=$(($(adesso_ms) + $(limite 10000)))
until grep -qx puntatore "$RUN/lanciatore.log"; do
    [ "$(adesso_ms)" -lt "$fine" ] || errore "the pointer did not enter the launcher's window"
    tasti "move"
    sleep 0.1
done
tasti "click"
attendi_che "the launcher got no activation token" sh -c "[ \$(wc -l <'$RUN/lanciatore.log') -ge 3 ]"
gettone=$(sed -n 3p "$RUN/lanciatore.log")

# The log exists before it is first read: the program's shell opens it in its own time.
: >"$RUN/wayland.log"
mu QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 XDG_ACTIVATION_TOKEN="$gettone" "${ambiente[@]}" "$RUN/$programma" \
    2>"$RUN/wayland.log" &
pid=$!
attendi "Sidrella di astronomia"
[ -z "$genitore" ] || errore "the welcome box is a child of '$genitore'"
# It handed the launcher's token to the compositor with its first window, before that window's first
# buffer (which maps it) and so before mutter gave it the keyboard: GNOME gives the keyboard only to a
# window that brings its token. Judged by the order of the log, which the program writes as it speaks: by
# now the box has the keyboard, and the token must already stand above that.
presentato=$(grep -nE "xdg_activation_v1[@#][0-9]+\.activate\(\"$gettone\"" "$RUN/wayland.log" | head -n 1) ||
    errore "the program had not presented the activation token it was started with when its first window was given the keyboard"
superficie=$(sed -E 's/.*(wl_surface[@#][0-9]+)\).*/\1/' <<<"$presentato")
mappata=$(grep -nE -- "-> $superficie\.attach\(wl_buffer|wl_keyboard[@#][0-9]+\.enter\([0-9]+, $superficie," \
    "$RUN/wayland.log" | head -n 1 | cut -d: -f1)
[ -z "$mappata" ] || [ "${presentato%%:*}" -lt "$mappata" ] ||
    errore "the program presented its activation token (log line ${presentato%%:*}) only after its first window was mapped or given the keyboard (line $mappata)"
tasti "tap Return"
attendi "Finestra Inserimento dati"
tasti "tap Tab" "tap Tab" "tap Return" # "OK !" with both names empty
attendi "Inserimento dati scorretto"
[ "$genitore" = "Finestra Inserimento dati" ] || errore "the validation box is a child of '$genitore'"
tasti "tap Escape" # keys reach the box: Escape closes it, as Cancel
attendi "Finestra Inserimento dati"
echo "the validation box is the name entry's child, and keys reach it"

tasti "tap Tab" "tap Tab" "type Mario" "tap Return" "type Rossi" "tap Return" "tap Return"
attendi "Sidrella di Astronomia teorico-pratica"
tasti "tap space"
attendi "Sidrella di astronomia"
for n in $(seq 2 20); do
    [ "$n" -ne 5 ] || tasti "tap Tab" # domanda4 opens with the focus on "Non lo so"
    tasti "tap Return"
    attendi "Sidrella di Astronomia"
done
tasti "tap Return"
attendi "Sidrella di Astronomia - Risultati"
echo "every window was given the focus as it came up, with its caption as designed and the app id $app_id"

tasti "tap Return"
fine_entro "$limite_fine_ms"
[ "$stato" -eq 0 ] || errore "exit status $stato"
echo "whole run on mutter ended with status 0 after ${ms} ms"
