# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# A headless sway for the Wayland tests: one 1280x1024 output, a keyboard, the program's windows as sway
# sees them, and the waits for their states.
# shellcheck shell=bash

# shellcheck source=comune_wayland.sh
source "$(dirname "${BASH_SOURCE[0]}")/comune_wayland.sh"

larghezza=1280
altezza=1024

# Each wtype is a virtual keyboard of its own, gone when its keys are sent; sway then tells the program that
# its keyboard has no keymap until another key comes (format 0, no keymap, as the protocol allows), and
# Qt 6.8 warns of it. A desktop's own keyboards stay plugged in.
rumore_del_banco=("qt.qpa.wayland: unknown keymap format: 0")

# Runs a command as the test's user, on this sway.
wl() {
    come_utente WAYLAND_DISPLAY="$WAYLAND_DISPLAY" SWAYSOCK="$SWAYSOCK" "$@"
}

# Starts sway in a fresh runtime directory holding copies of the given programs.
avvia_sway() {
    prepara_cartella "$@"
    cat >"$RUN/config" <<EOF
output HEADLESS-1 resolution ${larghezza}x${altezza} position 0 0
default_border normal
focus_on_window_activation focus
EOF
    in_sottofondo WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        sway -c "$RUN/config" >"$RUN/sway.log" 2>&1
    avviati+=("$ultimo")
    local fine socket ipc
    fine=$(($(adesso_ms) + $(limite 20000)))
    while :; do
        socket=$(find "$RUN" -maxdepth 1 -type s -name 'wayland-*' -printf '%f\n' | head -n 1)
        ipc=$(find "$RUN" -maxdepth 1 -type s -name 'sway-ipc.*.sock' | head -n 1)
        if [ -n "$socket" ] && [ -n "$ipc" ]; then
            WAYLAND_DISPLAY=$socket SWAYSOCK=$ipc
            wl swaymsg -t get_version >/dev/null 2>&1 && break
        fi
        [ "$(adesso_ms)" -lt "$fine" ] || errore "sway did not start: $(tail -n 5 "$RUN/sway.log")"
        sleep 0.05
    done
    # A keyboard that stays plugged in for the whole test: each wtype is a new virtual keyboard, and sway
    # loses the first key of one that was not there before.
    in_sottofondo WAYLAND_DISPLAY="$WAYLAND_DISPLAY" wtype -s 1000000
    avviati+=("$ultimo")
    fine=$(($(adesso_ms) + $(limite 10000)))
    until [ "$(wl swaymsg -t get_inputs | jq '[.[] | select(.type == "keyboard")] | length')" -gt 0 ]; do
        [ "$(adesso_ms)" -lt "$fine" ] || errore "no keyboard reached sway"
        sleep 0.05
    done
}

# Real keyboard input: wtype's arguments (text, -k KEY, -P/-p KEY, -s MS).
tasti() {
    wl wtype "$@"
}

# A command to sway, as `comando_sway '[con_id=N] kill'`.
comando_sway() {
    wl swaymsg "$@" >/dev/null
}

# The program's windows, one a line, tab-separated: con id, focused, con type (con: tiled, floating_con),
# app id, x, y, width, height (the frame without its title bar), height of the title bar, title.
finestre() {
    wl swaymsg -t get_tree | jq -r --argjson pid "${pid:-0}" '
        .. | objects | select((.type == "con" or .type == "floating_con") and .pid == $pid)
        | [.id, .focused, .type, .app_id, .rect.x, .rect.y, .rect.width, .rect.height, .deco_rect.height, .name]
        | @tsv'
}

# Waits until the focused window is a new one titled `titolo` (with `pieno`: filling the output, title bar
# included, as sway tiles a window alone on its workspace). Every window must carry the app id `app_id`.
# Sets `con` to its id and `tipo` to its con type.
precedente=""
attendi() {
    local titolo=$1 pieno=${2:-} fine riga id app x y w h d nome
    fine=$(($(adesso_ms) + $(limite 10000)))
    while :; do
        riga=$(finestre | awk -F '\t' '$2 == "true"')
        if [ -n "$riga" ]; then
            IFS=$'\t' read -r id _ tipo app x y w h d nome <<<"$riga"
            if [ "$id" != "$precedente" ] && [ "$nome" = "$titolo" ] &&
                { [ -z "$pieno" ] || [ "$x,$((y - d)),$w,$((y + h))" = "0,0,$larghezza,$altezza" ]; }; then
                precedente=$id
                con=$id
                [ "$app" = "$app_id" ] || errore "'$titolo' has app id '$app', not '$app_id'"
                return
            fi
        fi
        [ "$(adesso_ms)" -lt "$fine" ] ||
            errore "no new focused window titled '$titolo'${pieno:+ filling the output}; focused: ${riga:-none}"
        sleep 0.05
    done
}

# Waits until the window `id`, already seen, has the focus again.
attendi_fuoco() {
    local id=$1 fine
    fine=$(($(adesso_ms) + $(limite 10000)))
    until [ "$(finestre | awk -F '\t' '$2 == "true" { print $1 }')" = "$id" ]; do
        [ "$(adesso_ms)" -lt "$fine" ] || errore "window $id did not get the focus back; windows: $(finestre)"
        sleep 0.05
    done
}

# For whole runs: starts sway with a copy of the program; every window of the program must carry the app
# id named by its menu entry, the file `desktop`.
avvia_sway_col_programma() {
    local desktop=$2
    programma=$(basename "$1")
    app_id=$(basename "$desktop" .desktop)
    avvia_sway "$1"
}

# Starts the program on this sway and waits for the welcome box.
lancia() {
    precedente=""
    in_sottofondo WAYLAND_DISPLAY="$WAYLAND_DISPLAY" QT_QPA_PLATFORM=wayland "${ambiente[@]}" "$RUN/$programma" \
        2>>"$RUN/stderr"
    pid=$ultimo
    attendi "Sidrella di astronomia"
}

# From question `da` on screen, OK by keyboard as far as window `posizione` of the sequence (3 domanda1 ...
# 22 domanda20, 23 risultato), checking each window on the way.
avanza() {
    local posizione=$1 n
    for ((n = $2; n + 2 < posizione; n++)); do
        if [ "$n" -eq 4 ]; then
            tasti -k Tab -k Return # domanda4 opens with the focus on "Non lo so"
        else
            tasti -k Return
        fi
        if [ "$n" -lt 20 ]; then
            attendi "Sidrella di Astronomia" pieno
        else
            attendi "Sidrella di Astronomia - Risultati" pieno
        fi
    done
}

# From the welcome box to window `posizione` of the sequence (1 dati_personali ... 23 risultato), by
# keyboard, checking each window on the way.
vai_a() {
    local posizione=$1
    tasti -k Return
    attendi "Finestra Inserimento dati" pieno
    [ "$posizione" -ge 2 ] || return 0
    tasti M -k Return R -k Return -k Return
    attendi "Sidrella di Astronomia teorico-pratica"
    [ "$posizione" -ge 3 ] || return 0
    tasti -k space
    attendi "Sidrella di astronomia" pieno
    avanza "$posizione" 1
}
