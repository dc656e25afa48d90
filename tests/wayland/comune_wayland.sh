# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the Wayland tests: who runs the compositor and the program, in which private runtime
# directory, and bounded waits.
# shellcheck shell=bash

errore() {
    echo "FAIL: $*" >&2
    exit 1
}

# A time limit in milliseconds; instrumented builds are slower at every step, and the limit stretches with them.
limite() {
    awk -v b="$1" -v f="${SIDRELLA_RALLENTAMENTO:-1}" 'BEGIN { if (f <= 0) f = 1; printf "%d", b * f }'
}

adesso_ms() {
    echo $(($(date +%s%N) / 1000000))
}

# sway refuses to run as root, and nothing here needs root: as root, every process of the test runs as
# nobody, in a runtime directory that nobody owns, with copies of the programs (the build tree may sit in
# a home that nobody cannot enter).
utente=()
[ "$(id -u)" -ne 0 ] || utente=(setpriv --reuid=nobody --regid=nogroup --clear-groups)

RUN=""
avviati=()
pulisci() {
    local p
    for p in "${avviati[@]}" ${pid:-}; do
        kill "$p" 2>/dev/null || true
    done
    for p in "${avviati[@]}" ${pid:-}; do
        wait "$p" 2>/dev/null || true
    done
    [ -z "$RUN" ] || [ -n "${SIDRELLA_TIENI:-}" ] || rm -rf "$RUN"
}
trap pulisci EXIT
trap 'exit 1' HUP INT TERM

# Creates the private runtime directory ($RUN) with copies of the given programs. The sanitizers' settings
# and the slow-down of instrumented builds are passed on to the programs, with the sanitizers' suppressions
# file copied where their user can read it.
ambiente=()
prepara_cartella() {
    RUN=$(mktemp -d "${TMPDIR:-/tmp}/sidrella-w-XXXXXX")
    chmod 700 "$RUN"
    cp "$@" "$RUN/"
    if [[ ${LSAN_OPTIONS:-} =~ suppressions=([^:]*) ]]; then
        cp "${BASH_REMATCH[1]}" "$RUN/lsan.supp"
        LSAN_OPTIONS=${LSAN_OPTIONS/"${BASH_REMATCH[1]}"/$RUN/lsan.supp}
    fi
    local v
    for v in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS SIDRELLA_RALLENTAMENTO; do
        [ -z "${!v:-}" ] || ambiente+=("$v=${!v}")
    done
    [ "${#utente[@]}" -eq 0 ] || chown -R nobody:nogroup "$RUN"
}

# Runs a command as the test's user, with the given VAR=value settings and nothing else from this shell.
come_utente() {
    "${utente[@]}" env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$RUN" XDG_RUNTIME_DIR="$RUN" LANG=C.UTF-8 "$@"
}

# The same in the background, setting `ultimo` to the process id of the command itself (each of setpriv and
# env runs the next in its own process).
in_sottofondo() {
    "${utente[@]}" env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$RUN" XDG_RUNTIME_DIR="$RUN" LANG=C.UTF-8 "$@" &
    ultimo=$!
}

# Waits until a command succeeds: attendi_che "what failed" command...
attendi_che() {
    local descrizione=$1 fine
    shift
    fine=$(($(adesso_ms) + $(limite 20000)))
    until "$@" >/dev/null 2>&1; do
        [ "$(adesso_ms)" -lt "$fine" ] || errore "$descrizione"
        sleep 0.05
    done
}

# A private D-Bus session bus for the compositor, at $RUN/bus.
avvia_bus() {
    in_sottofondo dbus-daemon --session --nofork --address="unix:path=$RUN/bus" >"$RUN/dbus.log" 2>&1
    avviati+=("$ultimo")
    attendi_che "the session bus did not start" test -S "$RUN/bus"
}

# How long an end button or a close may take to end the program. Ending is immediate; the limit only tells
# "ended" from "hung", generously, so that a loaded machine cannot fail it.
limite_fine_ms=5000

# Waits up to `limite_ms` for the program to end; sets `stato` to its exit status and `ms` to the time taken.
fine_entro() {
    local limite_ms inizio ora
    limite_ms=$(limite "$1")
    inizio=$(adesso_ms)
    while kill -0 "$pid" 2>/dev/null; do
        ora=$(adesso_ms)
        [ $((ora - inizio)) -le "$limite_ms" ] || errore "still running after ${limite_ms} ms"
        sleep 0.01
    done
    ms=$(($(adesso_ms) - inizio))
    stato=0
    wait "$pid" || stato=$?
    pid=""
}

# The program wrote nothing to its standard error, but for lines that a test's own harness is known to cause
# (whole lines, one an element of `rumore_del_banco`).
rumore_del_banco=()
stderr_vuoto() {
    [ -e "$RUN/stderr" ] || return 0
    local scritto
    if [ "${#rumore_del_banco[@]}" -eq 0 ]; then
        scritto=$(cat "$RUN/stderr")
    else
        scritto=$(grep -Fvx -f <(printf '%s\n' "${rumore_del_banco[@]}") "$RUN/stderr" || true)
    fi
    [ -z "$scritto" ] || errore "the program wrote to stderr: ${scritto:0:2000}"
}
