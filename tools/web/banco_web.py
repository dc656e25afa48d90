#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page against a bare Qt program's page built the same way (the floor: a message box, then two
maximized windows one after the other), in headless Chromium: the bytes sent up to the first window on
screen, as the files are and from a server that sends their gzip -9 or brotli copies; the time from the
page's load to the welcome box on screen (gzip-served), and on to the first question after the keys that
reach it; the page's peak memory over a whole run (the resident memory of the browser's process that runs
the page). Prints one Markdown table, with the medians and their spread (lowest-highest).

Usage: banco_web.py PAGE_FOLDER FLOOR_PAGE_FOLDER   (make bench-web; GIRI sets the runs, 11 by default)
"""
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
from comune import Fallimento  # noqa: E402
from pagina import Pagina, attendi  # noqa: E402
from partita_web import Partita  # noqa: E402

GIRI = int(os.environ.get("GIRI", "11"))
POSTI = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "build-wasm", "tests", "web", "posti.js")

# The first of Qt's windows on screen: `frame`, the moment (milliseconds since the epoch) of the frame that
# draws it; `dipinta`, milliseconds from the navigation's start to two frames on, when it is drawn.
PRIMA_FINESTRA = """new Promise(fatto => {
    const guarda = () => {
        const radice = document.getElementById('qt-shadow-container')?.shadowRoot;
        const f = radice && [...radice.querySelectorAll('.qt-window')].find(w => w.style.display !== 'none');
        if (!f)
            return requestAnimationFrame(guarda);
        const frame = performance.timeOrigin + performance.now();
        requestAnimationFrame(() => requestAnimationFrame(() => fatto({frame, dipinta: performance.now()})));
    };
    guarda();
})"""


def byte_alla_prima_finestra(cartella, codifiche):
    """The bytes the server sent for what the page asked for up to the frame that draws its first window
    (what it asks for once that window is up is not part of it)."""
    with Pagina(cartella, codifiche=codifiche) as p:
        p.apri()
        frame = p.browser.valuta(PRIMA_FINESTRA)["frame"]
        return p.sito.trasferiti_prima(frame / 1000)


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
    with Pagina(cartella, codifiche=("gzip",)) as p:
        p.apri()
        return p.browser.valuta(PRIMA_FINESTRA)["dipinta"]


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
    """The floor's run: its box, then its two maximized windows in turn, which it shows on its own."""
    with Pagina(cartella) as p:
        p.apri()
        # Each window on its own; the floor leaves the page's title alone, so each is told by its element.
        visti = []
        for n in range(3):
            f = attendi("the floor's next window", lambda: ((f := p.finestra_attiva()) is not None
                                                            and f["id"] not in visti and f, f), 30)
            visti.append(f["id"])
            if n > 0:
                # A floor drawn other than the program is drawn measures something else: its maximized
                # windows fill the page as the program's do (they did not, once, where its page refused
                # the style Qt writes for its frames).
                p.dipinta()
                pagina = p.browser.valuta("[innerWidth, innerHeight]")
                if f["cornice"] != [0, 0, *pagina]:
                    raise Fallimento(f"the floor's window {n} is at {f['cornice']}, not over the page {pagina}")
        p.dipinta()
        return picco_renderer_kib()


def mediana(valori):
    """The median and the spread, as text."""
    return f"{statistics.median(valori):.0f} ({min(valori):.0f}-{max(valori):.0f})"


def main():
    pagina, pavimento = sys.argv[1:3]
    mib = 1024 * 1024
    print("| measure | floor | sidrella | ratio | target |")
    print("|---|---|---|---|---|")
    for nome, codifiche in (("as they are", ()), ("gzip -9", ("gzip",)), ("brotli", ("br",))):
        bp, bs = (byte_alla_prima_finestra(c, codifiche) for c in (pavimento, pagina))
        obiettivo = f"≤ 4 {'✓' if bs <= 4 * mib else '✗'}" if nome == "gzip -9" else ""
        print(f"| sent up to the first window, {nome} (MiB) | {bp / mib:.2f} | {bs / mib:.2f} | {bs / bp:.3f} | "
              f"{obiettivo} |", flush=True)
    for cartella in (pavimento, pagina):  # warm the browser's caches once
        avvio_ms(cartella)
    avvii = {pavimento: [], pagina: []}
    rapporti = []
    for _ in range(GIRI):  # alternating, so that both meet the same machine
        a, b = avvio_ms(pavimento), avvio_ms(pagina)
        avvii[pavimento].append(a)
        avvii[pagina].append(b)
        rapporti.append(b / a)
    rapporto = statistics.median(rapporti)
    print(f"| page load to the welcome box on screen, gzip-served, median of {GIRI} (ms) | "
          f"{mediana(avvii[pavimento])} | {mediana(avvii[pagina])} | {rapporto:.3f} "
          f"({min(rapporti):.3f}-{max(rapporti):.3f}) | ≤ 1.10 {'✓' if rapporto <= 1.10 else '✗'} |", flush=True)
    domanda1 = [fino_alla_domanda1_ms(pagina) for _ in range(5)]
    print(f"| page load to question 1 on screen, keys sent at once, median of 5 (ms) | | {mediana(domanda1)} | | |",
          flush=True)
    mem_p = [memoria_pavimento(pavimento) / 1024 for _ in range(5)]
    mem_s = [memoria_sidrella(pagina) / 1024 for _ in range(5)]
    # Every run of the page against the floor's median: the target is for each one.
    peggiore = max(mem_s) / statistics.median(mem_p)
    print(f"| peak resident memory of the page's process, whole run, median of 5 (MiB) | {mediana(mem_p)} | "
          f"{mediana(mem_s)} | {statistics.median(mem_s) / statistics.median(mem_p):.3f} (highest "
          f"{peggiore:.3f}) | ≤ 1.10 {'✓' if peggiore <= 1.10 else '✗'} |")


if __name__ == "__main__":
    main()
