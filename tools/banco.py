#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up, memory and clock benchmark of build/sidrella against a bare Qt program (build/pavimento).

Run through `make bench`, which starts a virtual X server (Xvfb) for it. Prints one Markdown table.
"""
import ctypes
import os
import statistics
import subprocess
import sys
import time

BUILD = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build")
SIDRELLA = os.path.join(BUILD, "sidrella")
PAVIMENTO = os.path.join(BUILD, "pavimento")
POSTI = os.path.join(BUILD, "posti")
GIRI = int(os.environ.get("GIRI", "21"))

x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x11.XPending.argtypes = [ctypes.c_void_p]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19


def avvio_ms(programma, display):
    """Milliseconds from process start to the first window it maps on the screen."""
    evento = (ctypes.c_long * 24)()
    while x11.XPending(display):  # forget what came before
        x11.XNextEvent(display, evento)
    inizio = time.perf_counter()
    processo = subprocess.Popen([programma], stderr=subprocess.DEVNULL)
    try:
        while time.perf_counter() - inizio < 20:
            while x11.XPending(display):
                x11.XNextEvent(display, evento)
                if ctypes.c_int.from_buffer(evento).value == MAP_NOTIFY:
                    return (time.perf_counter() - inizio) * 1000
            time.sleep(0.0002)
        raise RuntimeError(programma + " mapped no window")
    finally:
        processo.kill()
        processo.wait()


def picco_kib(pid):
    """Peak resident memory, and of it the shared memory of window backing stores, in KiB."""
    valori = {}
    with open(f"/proc/{pid}/status") as f:
        for riga in f:
            chiave, _, resto = riga.partition(":")
            valori[chiave] = resto.split()[0] if resto.split() else "0"
    return int(valori["VmHWM"]), int(valori["RssShmem"])


def xdotool(*argomenti):
    return subprocess.run(["xdotool", *argomenti], check=True, capture_output=True, text=True).stdout.strip()


def attendi_titolo(titolo, precedente=None):
    for _ in range(200):
        try:
            w = xdotool("getactivewindow")
            if w != precedente and xdotool("getwindowname", w) == titolo:
                return w
        except subprocess.CalledProcessError:
            pass
        time.sleep(0.05)
    raise RuntimeError("no window " + titolo)


def picco_e_chiudi(processo, tasto):
    """Reads the peak once the last window has settled, then closes it with `tasto`."""
    time.sleep(0.5)
    picco = picco_kib(processo.pid)
    xdotool("key", tasto)
    processo.wait(timeout=10)
    return picco


def memoria_pavimento():
    """Peak resident memory of the floor's run: its box, then its two maximized windows in turn, which it
    shows on its own."""
    p = subprocess.Popen([PAVIMENTO], stderr=subprocess.DEVNULL)
    w = attendi_titolo("Sidrella di astronomia")
    w = attendi_titolo("Finestra 1", w)
    attendi_titolo("Finestra 2", w)
    time.sleep(0.5)
    picco = picco_kib(p.pid)
    p.kill()
    p.wait()
    return picco


def memoria_sidrella():
    """Peak resident memory of a whole run: welcome box, names, twenty answers, the result."""
    p = subprocess.Popen([SIDRELLA], stderr=subprocess.DEVNULL)
    w = attendi_titolo("Sidrella di astronomia")
    xdotool("key", "Return")
    w = attendi_titolo("Finestra Inserimento dati", w)
    xdotool("type", "Mario")
    xdotool("key", "Return")
    xdotool("type", "Rossi")
    xdotool("key", "Return", "Return")
    w = attendi_titolo("Sidrella di Astronomia teorico-pratica", w)
    xdotool("key", "space")
    # Each question answered right, then OK, where the program's design puts them.
    posti = subprocess.run([POSTI], check=True, capture_output=True, text=True).stdout.split("\n")
    for n in range(1, 21):
        w = attendi_titolo("Sidrella di astronomia" if n == 1 else "Sidrella di Astronomia", w)
        numero, rx, ry, ox, oy = posti[n - 1].split()
        assert int(numero) == n
        xdotool("mousemove", "--window", w, rx, ry, "click", "1")
        xdotool("mousemove", "--window", w, ox, oy, "click", "1")
    attendi_titolo("Sidrella di Astronomia - Risultati", w)
    return picco_e_chiudi(p, "space")


def main():
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("no X display")
    x11.XSelectInput(display, x11.XDefaultRootWindow(display), SUBSTRUCTURE_NOTIFY_MASK)
    x11.XFlush(display)

    for programma in (PAVIMENTO, SIDRELLA):  # warm the caches once
        avvio_ms(programma, display)
    tempi = {PAVIMENTO: [], SIDRELLA: []}
    rapporti = []
    for _ in range(GIRI):  # alternating, so that both meet the same machine
        a = avvio_ms(PAVIMENTO, display)
        b = avvio_ms(SIDRELLA, display)
        tempi[PAVIMENTO].append(a)
        tempi[SIDRELLA].append(b)
        rapporti.append(b / a)

    wm = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1)
    try:
        mem_p, shm_p = sorted(memoria_pavimento() for _ in range(3))[1]
        mem_s, shm_s = sorted(memoria_sidrella() for _ in range(3))[1]
    finally:
        wm.terminate()
        wm.wait()

    secondi = os.environ.get("SECONDI", "120")
    deriva = subprocess.run([os.path.join(BUILD, "deriva"), secondi], check=True, capture_output=True,
                            text=True, env={**os.environ, "QT_QPA_PLATFORM": "offscreen"}).stdout.strip()
    scarto = float(deriva.split("drift ")[1].split()[0])

    tp, ts = statistics.median(tempi[PAVIMENTO]), statistics.median(tempi[SIDRELLA])
    rapporto = statistics.median(rapporti)
    print("| measure | floor | sidrella | ratio | target |")
    print("|---|---|---|---|---|")
    print(f"| start-up to the welcome box on screen, median of {GIRI} (ms) | {tp:.1f} | {ts:.1f} | "
          f"{rapporto:.3f} | ≤ 1.10 {'✓' if rapporto <= 1.10 else '✗'} |")
    print(f"| peak resident memory, whole run (MiB) | {mem_p / 1024:.1f} | {mem_s / 1024:.1f} | "
          f"{mem_s / mem_p:.3f} | ≤ 1.3 {'✓' if mem_s / mem_p <= 1.3 else '✗'} |")
    print(f"| of which window backing stores, shared with the X server (MiB) | {shm_p / 1024:.1f} | "
          f"{shm_s / 1024:.1f} | | |")
    print(f"| `secondi` against the wall clock over {secondi} s (s) | | {scarto:+.3f} | | "
          f"≤ 1 {'✓' if abs(scarto) <= 1 else '✗'} |")


if __name__ == "__main__":
    main()
