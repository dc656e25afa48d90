#!/bin/bash
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a virtual X server of its own, then stops the server.
# The server takes the first free display number itself (-displayfd) and says which, so two runs at once
# cannot pick the same one, as xvfb-run -a can. SIDRELLA_DISPLAY=N asks for display :N instead.
# Usage: xvfb.sh WIDTHxHEIGHTxDEPTH DPI command [arguments...]
set -euo pipefail
schermo=$1
dpi=$2
shift 2

cartella=$(mktemp -d)
server=""
fine() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$cartella"
}
trap fine EXIT

# -noreset: by default the server resets whenever its last client leaves, and a client that connects
# meanwhile is turned away; a test's first probes (xprop while openbox starts) leave and join just so.
opzioni=(-screen 0 "$schermo" -dpi "$dpi" -nolisten tcp -noreset)
if [ -n "${SIDRELLA_DISPLAY:-}" ]; then
    Xvfb ":$SIDRELLA_DISPLAY" "${opzioni[@]}" >"$cartella/log" 2>&1 &
    server=$!
    # Ready when it answers: its socket appears before it accepts clients.
    pronto() { DISPLAY=":$SIDRELLA_DISPLAY" xdpyinfo >/dev/null 2>&1 && echo "$SIDRELLA_DISPLAY"; }
else
    # Xvfb writes the number once it accepts clients.
    Xvfb -displayfd 3 "${opzioni[@]}" 3>"$cartella/numero" >"$cartella/log" 2>&1 &
    server=$!
    pronto() { [ -s "$cartella/numero" ] && head -n1 "$cartella/numero"; }
fi

numero=""
for _ in $(seq 200); do
    numero=$(pronto || true)
    [ -z "$numero" ] || break
    if ! kill -0 "$server" 2>/dev/null; then
        cat "$cartella/log" >&2
        echo "FAIL: Xvfb did not start" >&2
        exit 1
    fi
    sleep 0.05
done
[ -n "$numero" ] || { echo "FAIL: Xvfb gave no display within 10 s" >&2; exit 1; }

stato=0
DISPLAY=":$numero" "$@" || stato=$?
exit "$stato"
