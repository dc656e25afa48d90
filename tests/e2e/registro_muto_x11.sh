#!/bin/bash
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# A screen-reader registry that hangs must not freeze the program. The AT-SPI registry is stopped (SIGSTOP)
# on a desktop bus with accessibility on, then the real program is started and led by real X keys from
# the welcome box to question 2 and closed: every window must come within the usual wait, the program
# must say once on stderr that it goes on without a screen reader, and end with status 0.
# Usage: registro_muto_x11.sh path/to/sidrella
set -euo pipefail

programma=$(realpath "$1")
# shellcheck source=comune_x11.sh
source "$(dirname "$0")/comune_x11.sh"
avvia_x11 "$programma"
avvia_bus_accessibilita

# The registry is started by its bus on the first call; it is stopped once it runs.
a11y=$(dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress |
    sed -n 's/^ *string "\(.*\)"$/\1/p')
[ -n "$a11y" ] || errore "no accessibility bus"
dbus-send --bus="$a11y" --print-reply --dest=org.a11y.atspi.Registry /org/a11y/atspi/registry \
    org.freedesktop.DBus.Peer.Ping >/dev/null || errore "the registry did not start"
registro=$(dbus-send --bus="$a11y" --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.GetConnectionUnixProcessID string:org.a11y.atspi.Registry | awk '/uint32/ { print $2 }')
[ -n "$registro" ] || errore "the registry's process is unknown"
kill -STOP "$registro"
riprendi_registro() { kill -CONT "$registro" 2>/dev/null || true; ferma_tutto; }
trap riprendi_registro EXIT # a stopped process would ignore the end of the test

SIDRELLA_LOG=$(mktemp)
inizio=$(date +%s%N)
lancia
echo "welcome box after $((($(date +%s%N) - inizio) / 1000000)) ms with the registry stopped"
vai_a 4 # name entry, rules, question 1, question 2: each within attendi's 10 s
echo "question 2 reached by keys after $((($(date +%s%N) - inizio) / 1000000)) ms"
xdotool key alt+F4
fine_entro "$limite_fine_ms"
[ "$stato" -eq 0 ] || errore "exit status $stato"

previsto="sidrella: the screen-reader registry gave no answer in 500 ms (org.freedesktop.DBus.Error.NoReply); going on without a screen reader"
[ "$(cat "$SIDRELLA_LOG")" = "$previsto" ] || errore "stderr: $(cat "$SIDRELLA_LOG")"
rm -f "$SIDRELLA_LOG"
