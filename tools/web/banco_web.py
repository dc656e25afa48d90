#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page against a bare Qt program's page built the same way (the floor: one message box), in headless
Chromium: the WebAssembly's size, raw and gzipped; the time from the page's load to the welcome box on
screen, and on to the first question after the keys that reach it; the page's peak memory over a whole
run (the resident memory of the browser's process that runs the page). Prints one Markdown table.

Usage: banco_web.py PAGE_FOLDER FLOOR_PAGE_FOLDER   (make bench-web; GIRI sets the runs, 11 by default)
"""
import gzip
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
from pagina import Pagina  # noqa: E402
from partita_web import Partita  # noqa: E402

GIRI = int(os.environ.get("GIRI", "11"))
POSTI = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "build-wasm", "tests", "web", "posti.js")

# Milliseconds from the navigation's start to the first of Qt's windows shown and drawn (two frames on).
PRIMA_FINESTRA = """new Promise(fatto => {
    const guarda = () => {
        const radice = document.getElementById('qt-shadow-container')?.shadowRoot;
        const f = radice && [...radice.querySelectorAll('.qt-window')].find(w => w.style.display !== 'none');
        if (f) requestAnimationFrame(() => requestAnimationFrame(() => fatto(performance.now())));
        else requestAnimationFrame(guarda);
    };
    guarda();
})"""


def dimensioni(cartella, nome):
    with open(os.path.join(cartella, nome + ".wasm"), "rb") as f:
        dati = f.read()
    return len(dati), len(gzip.compress(dati, 9))


def picco_renderer_kib():
    """The peak resident memory of the browser's page processes (renderers), in KiB."""
    picco = 0
    for pid in os.listdir("/proc"):
        if not pid.isdigit():
            continue
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                riga = f.read()
            # One browser runs at a time; its own pages (--top-chrome-webui) are not the page.
            if b"--type=renderer" not in riga or b"--top-chrome-webui" in riga:
                continue
            with open(f"/proc/{pid}/status") as f:
                for r in f:
                    if r.startswith("VmHWM:"):
                        picco = max(picco, int(r.split()[1]))
        except OSError:
            continue
    return picco


def avvio_ms(cartella):
    with Pagina(cartella) as p:
        p.apri()
        return p.browser.valuta(PRIMA_FINESTRA)


def fino_alla_domanda1_ms(cartella):
    """From the page's load to question 1 on screen, the keys sent as soon as each window is there."""
    with Pagina(cartella) as p:
        partita = Partita(p, POSTI)
        inizio = time.monotonic()
        partita.apri()
        partita.ai_nomi()
        partita.alla_domanda1()
        p.dipinta()
        return (time.monotonic() - inizio) * 1000


def memoria_sidrella(cartella):
    with Pagina(cartella) as p:
        partita = Partita(p, POSTI)
        partita.apri()
        partita.ai_nomi()
        partita.alla_domanda1()
        partita.domande_giuste()
        p.dipinta()
        return picco_renderer_kib()


def memoria_pavimento(cartella):
    with Pagina(cartella) as p:
        p.apri()
        p.browser.valuta(PRIMA_FINESTRA)
        return picco_renderer_kib()


def main():
    pagina, pavimento = sys.argv[1:3]
    for cartella in (pavimento, pagina):  # warm the browser's caches once
        avvio_ms(cartella)
    avvii = {pavimento: [], pagina: []}
    rapporti = []
    for _ in range(GIRI):  # alternating, so that both meet the same machine
        a, b = avvio_ms(pavimento), avvio_ms(pagina)
        avvii[pavimento].append(a)
        avvii[pagina].append(b)
        rapporti.append(b / a)
    domanda1 = statistics.median(fino_alla_domanda1_ms(pagina) for _ in range(5))
    mem_p = statistics.median(memoria_pavimento(pavimento) for _ in range(3))
    mem_s = statistics.median(memoria_sidrella(pagina) for _ in range(3))
    raw_p, gz_p = dimensioni(pavimento, "pavimento")
    raw_s, gz_s = dimensioni(pagina, "sidrella")
    ap, as_ = statistics.median(avvii[pavimento]), statistics.median(avvii[pagina])
    rapporto = statistics.median(rapporti)
    mib = 1024 * 1024
    print("| measure | floor | sidrella | ratio | target |")
    print("|---|---|---|---|---|")
    print(f"| WebAssembly, raw (MiB) | {raw_p / mib:.1f} | {raw_s / mib:.1f} | {raw_s / raw_p:.3f} | |")
    print(f"| WebAssembly, gzipped (MiB) | {gz_p / mib:.1f} | {gz_s / mib:.1f} | {gz_s / gz_p:.3f} | |")
    print(f"| page load to the welcome box on screen, median of {GIRI} (ms) | {ap:.0f} | {as_:.0f} | "
          f"{rapporto:.3f} | ≤ 1.10 {'✓' if rapporto <= 1.10 else '✗'} |")
    print(f"| page load to question 1 on screen, keys sent at once, median of 5 (ms) | | {domanda1:.0f} | | |")
    print(f"| peak resident memory of the page's process, whole run (MiB) | {mem_p / 1024:.1f} | "
          f"{mem_s / 1024:.1f} | {mem_s / mem_p:.3f} | ≤ 1.10 {'✓' if mem_s / mem_p <= 1.10 else '✗'} |")


if __name__ == "__main__":
    main()
