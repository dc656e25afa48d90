# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the X tests: run on a virtual X server of their own (xvfb.sh) with openbox, start the program,
# wait for its windows.
# shellcheck shell=bash

avvia_x11() { # re-runs the calling script under a fresh virtual X server with a window manager
    if [ -z "${SIDRELLA_X11:-}" ]; then
        export SIDRELLA_X11=1
        # SIDRELLA_SCALA=2: a 192-dpi screen twice the size, with Qt scaling to match.
        local scala=${SIDRELLA_SCALA:-1}
        if [ "$scala" != 1 ]; then
            export QT_SCALE_FACTOR=$scala
        fi
        local schermo dpi
        schermo=$(awk -v s="$scala" 'BEGIN { printf "%dx%dx24", 1280 * s, 1024 * s }')
        dpi=$(awk -v s="$scala" 'BEGIN { printf "%d", 96 * s }')
        exec "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh" "$schermo" "$dpi" "$0" "$@"
    fi
    trap ferma_tutto EXIT
    registro_wm=$(mktemp)
    # The window manager is ready once it has announced itself on the root window. On a loaded machine it
    # can take a while; should it die on the way (a display just freed by another test), it is started again.
    local prova
    for prova in 1 2 3; do
        openbox >>"$registro_wm" 2>&1 &
        wm=$!
        for _ in $(seq 400); do
            if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
                rm -f "$registro_wm"
                avvia_bus_sessione
                return 0
            fi
            kill -0 "$wm" 2>/dev/null || break
            sleep 0.05
        done
        kill "$wm" 2>/dev/null || true
        wait "$wm" 2>/dev/null || true
        echo "openbox did not start (try $prova)" >&2
    done
    echo "FAIL: the window manager did not start on $DISPLAY:" >&2
    cat "$registro_wm" >&2
    exit 1
}

avviati=() # servers started after the window manager, stopped last-started first
ferma_tutto() {
    [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
    local i
    for ((i = ${#avviati[@]} - 1; i >= 0; i--)); do kill -- "${avviati[i]}" 2>/dev/null; done
    [ -z "${wm:-}" ] || kill "$wm" 2>/dev/null
    [ -z "${registro_wm:-}" ] || rm -f "$registro_wm"
    [ -z "${registro_programma:-}" ] || [ -n "${SIDRELLA_LOG:-}" ] || rm -f "$registro_programma"
    [ -z "${XDG_RUNTIME_DIR_PRIVATA:-}" ] || rm -rf "$XDG_RUNTIME_DIR_PRIVATA"
    return 0
}

# A private D-Bus session bus, as every desktop has. Without one, D-Bus would start a bus of its own for the
# display through a child process; a program built with AddressSanitizer can hang in that child for good
# (GCC 12's runtime does not guard its allocator across fork), and the bus would outlive the test.
avvia_bus_sessione() {
    local conf indirizzo pid_bus
    conf="$(dirname "${BASH_SOURCE[0]}")/bus_accessibilita.conf"
    { read -r indirizzo; read -r pid_bus; } < <(dbus-daemon --config-file="$conf" --fork --print-address=1 \
        --print-pid=1)
    avviati+=("$pid_bus")
    export DBUS_SESSION_BUS_ADDRESS=$indirizzo
}

# The AT-SPI bus on the session bus, as a desktop with a screen reader has, and the program told to speak to
# it. Read the tree with leggi_risultato.py or pyatspi (/usr/bin/python3: Debian's module).
avvia_bus_accessibilita() {
    XDG_RUNTIME_DIR_PRIVATA=$(mktemp -d)
    export XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR_PRIVATA
    # In a process group of its own: its bus and registry outlive it unless stopped with it.
    setsid /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    avviati+=("-$!")
    for _ in $(seq 100); do
        dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
            string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true' && break
        sleep 0.05
    done || true
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# On a failure, also what was on the screen and what the program said: a failure must tell its cause.
errore() {
    echo "FAIL: $* (in ${FUNCNAME[*]:1})" >&2
    if [ -n "${pid:-}" ]; then
        if kill -0 "$pid" 2>/dev/null; then
            echo "the program is running" >&2
        else
            # How it ended, where this shell started it ("127" from a subshell, which cannot wait for it).
            local stato_finale=0
            wait "$pid" 2>/dev/null || stato_finale=$?
            echo "the program has ended: wait says $stato_finale" >&2
        fi
        ps -o pid,stat,wchan:20,args --ppid "$pid" >&2 || true
        [ -z "${SIDRELLA_GDB:-}" ] || gdb -p "$pid" -batch -ex "thread apply all bt" >&2 2>&1
    fi
    echo "active window: $(xdotool getactivewindow getwindowname 2>/dev/null || echo none)" >&2
    local w
    for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        echo "visible window $w: $(xdotool getwindowname "$w" 2>/dev/null)" >&2
    done
    if [ -s "${registro_programma:-}" ]; then
        echo "the program's standard error:" >&2
        tail -n 40 "$registro_programma" >&2
    fi
    exit 1
}

# Waits until the active window is a new one with this exact title; prints its id.
precedente=""
attendi() {
    local titolo=$1
    for _ in $(seq 100); do
        local w
        w=$(xdotool getactivewindow 2>/dev/null || true)
        if [ -n "$w" ] && [ "$w" != "$precedente" ] && [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$titolo" ]; then
            precedente=$w
            echo "$w"
            return
        fi
        sleep 0.1
    done
    errore "no window titled '$titolo'"
}

# Starts the program and waits for the welcome box.
lancia() {
    precedente=""
    [ -n "${registro_programma:-}" ] || registro_programma=${SIDRELLA_LOG:-$(mktemp)}
    "$programma" 2>>"$registro_programma" &
    pid=$!
    attendi "Sidrella di astronomia" >/dev/null
}

# How long an end button or a frame close may take to end the program. Ending is immediate (no clean-up,
# no dialog); the limit only tells "ended" from "hung", generously, so that a loaded machine cannot fail it.
limite_fine_ms=5000

# Waits up to `limite_ms` for the program to end; sets `stato` to its exit status and `ms` to the time taken.
fine_entro() {
    local limite_ms inizio ora
    # Instrumented builds are slower at every step; the limit stretches with them.
    limite_ms=$(awk -v b="$1" -v f="${SIDRELLA_RALLENTAMENTO:-1}" 'BEGIN { if (f <= 0) f = 1; printf "%d", b * f }')
    inizio=$(date +%s%N)
    while kill -0 "$pid" 2>/dev/null; do
        ora=$(date +%s%N)
        [ $(((ora - inizio) / 1000000)) -le "$limite_ms" ] || errore "still running after ${limite_ms} ms"
        sleep 0.01
    done
    ora=$(date +%s%N)
    ms=$(((ora - inizio) / 1000000))
    stato=0
    wait "$pid" || stato=$?
    pid=""
}

# The key that presses the focused button on the way: Return. (Where a key released after its window has
# gone is missed, as Wine can miss it, Space, which presses on the release.)
tasto_pulsante=Return

# From the welcome box to question 1 as a user goes: the whole names typed, "OK !" and "Inizia !!!" pressed.
fino_alla_domanda1() {
    xdotool key "$tasto_pulsante"
    attendi "Finestra Inserimento dati" >/dev/null
    xdotool type --delay 20 "Mario"
    xdotool key Return
    xdotool type --delay 20 "Rossi"
    xdotool key Return space
    attendi "Sidrella di Astronomia teorico-pratica" >/dev/null
    xdotool key space
}

# From the welcome box to window `posizione` of the sequence (1 dati_personali ... 23 risultato).
vai_a() {
    local posizione=$1
    xdotool key "$tasto_pulsante"
    attendi "Finestra Inserimento dati" >/dev/null
    [ "$posizione" -ge 2 ] || return 0
    xdotool type "M"
    xdotool key Return
    xdotool type "R"
    xdotool key Return "$tasto_pulsante"
    attendi "Sidrella di Astronomia teorico-pratica" >/dev/null
    [ "$posizione" -ge 3 ] || return 0
    xdotool key space
    for n in $(seq 1 20); do
        local titolo="Sidrella di Astronomia"
        [ "$n" -eq 1 ] && titolo="Sidrella di astronomia"
        attendi "$titolo" >/dev/null
        [ "$posizione" -gt $((n + 2)) ] || return 0
        [ "$n" -eq 4 ] && xdotool key Tab # domanda4 opens with the focus on "Non lo so"
        xdotool key "$tasto_pulsante"
    done
    attendi "Sidrella di Astronomia - Risultati" >/dev/null
}

# A run to the result through 8 s in which the program is stopped (SIGSTOP) at question 2, by keys alone;
# the seconds on the result, as the command `$1` reads them, must lie within what the run can have lasted.
# Then "Fine" must end it with status 0.
partita_con_stallo() {
    local lettore=$1 prima_di_inizia dopo_domanda1 prima_di_ok dopo_risultato n minimo massimo tempo
    lancia
    vai_a 2
    prima_di_inizia=$(date +%s%N)
    xdotool key space
    attendi "Sidrella di astronomia" >/dev/null
    dopo_domanda1=$(date +%s%N) # domanda1, whose creation starts the clock, exists between these two instants
    xdotool key "$tasto_pulsante"
    attendi "Sidrella di Astronomia" >/dev/null

    kill -STOP "$pid"
    sleep 8
    kill -CONT "$pid"

    for n in $(seq 2 20); do
        [ "$n" -eq 4 ] && xdotool key Tab # domanda4 opens with the focus on "Non lo so"
        [ "$n" -eq 20 ] && prima_di_ok=$(date +%s%N)
        xdotool key "$tasto_pulsante"
        if [ "$n" -lt 20 ]; then attendi "Sidrella di Astronomia" >/dev/null; fi
    done
    attendi "Sidrella di Astronomia - Risultati" >/dev/null
    dopo_risultato=$(date +%s%N) # the last OK was pressed between these two instants
    minimo=$(((prima_di_ok - dopo_domanda1) / 1000000000))
    massimo=$(((dopo_risultato - prima_di_inizia) / 1000000000))
    tempo=$("$lettore") || errore "the result window cannot be read"
    [[ "$tempo" =~ ^[0-9]+$ ]] || errore "no seconds on the result window: '$tempo'"
    [ "$tempo" -ge "$minimo" ] && [ "$tempo" -le "$massimo" ] ||
        errore "the result says $tempo s; the run took between $minimo and $massimo s, 8 of them stopped"
    echo "stopped 8 s in a run of $minimo to $massimo s: the result says $tempo s"
    xdotool key space
    fine_entro "$limite_fine_ms"
    [ "$stato" -eq 0 ] || errore "exit status $stato"
}
