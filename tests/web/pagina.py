# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
"""The quiz's page as a user meets it: loaded in a browser (headless Chromium, Firefox or WebKit), read
from its screen (OCR) and, in Chromium, through its accessibility tree (what a screen reader gets), driven
with real key, mouse and touch events.
"""
import subprocess
import time

from cdp import Chromium, Fallimento, Sito, attendi

# The keys the tests press, by the names they use, as the drivers name them: (key, Shift held).
TASTI = {
    "Return": ("Enter", False),
    "Escape": ("Escape", False),
    "Tab": ("Tab", False),
    "ShiftTab": ("Tab", True),
    "space": ("Space", False),
    "Down": ("ArrowDown", False),
    "Up": ("ArrowUp", False),
    "F5": ("F5", False),
}

MOTORI = ("chromium", "firefox", "webkit")


def browser(motore, **opzioni):
    """A browser of the engine `motore`, started with `opzioni` (see its driver)."""
    if motore == "chromium":
        return Chromium(**opzioni)
    if motore == "firefox":
        from firefox import Firefox
        return Firefox(**opzioni)
    if motore == "webkit":
        from webkit import WebKit
        return WebKit(**opzioni)
    raise ValueError(f"no browser engine {motore!r}")


def voce(nodo):
    """A node of the accessibility tree as a screen reader meets it: (role, name, description, properties)."""
    proprieta = {p["name"]: p["value"].get("value") for p in nodo.get("properties", [])}
    return (nodo.get("role", {}).get("value", ""), nodo.get("name", {}).get("value", ""),
            nodo.get("description", {}).get("value", ""), proprieta)


class Pagina:
    """One load of the page, with the browser and the server it needs; a context manager."""

    def __init__(self, cartella, motore="chromium", codifiche=(), **opzioni):
        self.sito = Sito(cartella, codifiche)
        self.motore = motore
        try:
            self.browser = browser(motore, **opzioni)
        except BaseException:
            self.sito.chiudi()
            raise

    def __enter__(self):
        return self

    def __exit__(self, *_):
        try:
            self.browser.chiudi()
        finally:
            self.sito.chiudi()

    def apri(self):
        self.browser.naviga(self.sito.indirizzo)

    def ricarica(self):
        self.browser.ricarica()

    # ---- what the page shows ------------------------------------------------------------------------

    # Qt's windows are elements of an open shadow root: the active one is shown and not marked inactive;
    # each platform window has an id of its own (qt-window-N), never reused.
    _FINESTRA_ATTIVA = """(() => {
        const radice = document.getElementById('qt-shadow-container')?.shadowRoot;
        if (!radice) return null;
        const attive = [...radice.querySelectorAll('.qt-window')].filter(
            f => f.style.display !== 'none' && !f.classList.contains('inactive'));
        if (attive.length !== 1) return null;
        const tela = attive[0].querySelector('canvas').getBoundingClientRect();
        const cornice = attive[0].getBoundingClientRect();
        // How large one of the program's pixels is in the page: 1 unless the page is too small for it.
        const scala = parseFloat(document.getElementById('qt-shadow-container').style
            .getPropertyValue('--sidrella-scala')) || 1;
        return {id: attive[0].id, titolo: document.title, x: tela.x, y: tela.y,
                larghezza: tela.width, altezza: tela.height, scala: scala,
                cornice: [cornice.left, cornice.top, cornice.right, cornice.bottom]};
    })()"""

    def finestra_attiva(self):
        """The active window: its element's id, the page's title, its client area in the page, the size of
        one of the program's pixels there (scala), and its frame's edges in the page (cornice)."""
        return self.browser.valuta(self._FINESTRA_ATTIVA)

    def attendi_finestra(self, titolo, secondi=30):
        """Waits until a window other than the last one waited for is active, with the page titled
        `titolo`; returns it (see finestra_attiva)."""
        precedente = getattr(self, "_precedente", None)

        def nuova():
            f = self.finestra_attiva()
            return (f if f is not None and f["id"] != precedente and f["titolo"] == titolo else None), f

        f = attendi(f"a new active window titled {titolo!r}", nuova, secondi)
        self._precedente = f["id"]
        return f

    def testo_di_stato(self):
        """What the page itself says (loading, the program's end, a browser it cannot run in), or None
        while the program is on screen."""
        return self.browser.valuta("""(() => {
            const stato = document.getElementById('stato');  // none while the page is still loading
            if (!stato || stato.hidden) return null;
            return document.getElementById('messaggio').innerText + '\\n' +
                document.getElementById('consiglio').innerText; })()""")

    def titolo(self):
        return self.browser.valuta("document.title")

    def attendi_titolo(self, titolo, secondi=30):
        """Waits until the page's title (the active window's caption) is `titolo`."""
        attendi(f"the page titled {titolo!r}", lambda: (self.titolo() == titolo, self.titolo()), secondi)

    def dipinta(self):
        """Waits until the browser has drawn two frames more: what Qt asked to paint before is on screen."""
        self.browser.valuta("new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r)))")

    def finestra_nel_lettore(self, titolo):
        """What a screen reader reads of the window titled `titolo`: its node in the accessibility tree
        (a dialog, an alert or a region named by the caption) and the nodes under it, as
        (role, name, description, properties), in the tree's order; None if it is not there."""
        nodi = self.browser.invia("Accessibility.getFullAXTree")["nodes"]
        per_id = {n["nodeId"]: n for n in nodi}

        def sotto(n):
            for figlio in n.get("childIds", []):
                c = per_id.get(figlio)
                if c is None:
                    continue
                if not c.get("ignored") and c.get("role", {}).get("value") not in ("generic", "InlineTextBox"):
                    yield voce(c)
                yield from sotto(c)

        for n in nodi:
            if (not n.get("ignored") and n.get("role", {}).get("value") in ("dialog", "alertdialog", "region")
                    and n.get("name", {}).get("value") == titolo):
                return [voce(n)] + list(sotto(n))
        return None

    def fuoco_nel_lettore(self):
        """The control that the browser tells a screen reader has the focus: the focused node itself, or
        the active descendant it names; as (role, name, description, properties), or None."""
        nodi = self.browser.invia("Accessibility.getFullAXTree")["nodes"]
        per_dom = {n.get("backendDOMNodeId"): n for n in nodi}
        scelto = None
        for n in nodi:
            proprieta = {p["name"]: p["value"] for p in n.get("properties", [])}
            if not proprieta.get("focused", {}).get("value"):
                continue
            # The document is marked focused too while the page has the keyboard: the innermost wins.
            scelto = n
            attivo = proprieta.get("activedescendant", {}).get("relatedNodes", [])
            if attivo:
                scelto = per_dom.get(attivo[0].get("backendDOMNodeId"), n)
        if scelto is None:
            return None
        return voce(scelto)

    def schermata(self, percorso=None):
        """A PNG screenshot of the page; written to `percorso` if given. Returns its bytes."""
        dati = self.browser.schermata()
        if percorso:
            with open(percorso, "wb") as f:
                f.write(dati)
        return dati

    def leggi(self, finestra, ingrandimento=3):
        """What a window's client area shows, read as a sighted user reads it: a picture of it, three times
        (or `ingrandimento` times) as large as a 96-dpi screen shows it, read by OCR (tesseract, Italian)."""
        png = self.browser.schermata(finestra["x"], finestra["y"], finestra["larghezza"], finestra["altezza"])
        larghezza = round(ingrandimento * finestra["larghezza"])
        ingrandito = subprocess.run(["convert", "png:-", "-resize", f"{larghezza}x", "png:-"],
                                    input=png, capture_output=True, check=True).stdout
        return subprocess.run(["tesseract", "-", "-", "-l", "ita", "--psm", "4"], input=ingrandito,
                              capture_output=True, check=True).stdout.decode()

    # ---- real input ---------------------------------------------------------------------------------

    def tasto(self, nome):
        chiave, maiuscolo = TASTI[nome]
        self.browser.premi(chiave, maiuscolo)

    def scrivi(self, testo):
        """Types `testo` key by key."""
        self.browser.scrivi(testo)

    def clic(self, x, y):
        """A left click at (x, y) of the page, the pointer moved there first."""
        self.browser.clic(x, y)

    def tocca(self, x, y):
        """A finger's tap at (x, y) of the page."""
        self.browser.tocca(x, y)

    @staticmethod
    def nella_pagina(finestra, x, y):
        """Where (x, y) of a window's client area, in the program's pixels (96 dpi), stands in the page."""
        return finestra["x"] + x * finestra["scala"], finestra["y"] + y * finestra["scala"]

    def clic_in(self, finestra, x, y):
        """A click at (x, y) of a window's client area, in the program's pixels (96 dpi)."""
        self.clic(*self.nella_pagina(finestra, x, y))

    def tocca_in(self, finestra, x, y):
        """A tap at (x, y) of a window's client area, in the program's pixels (96 dpi)."""
        self.tocca(*self.nella_pagina(finestra, x, y))


def dopo(secondi):
    """A pause that is itself what a test measures (the clock), never a wait for an event."""
    time.sleep(secondi)


__all__ = ["Pagina", "Fallimento", "attendi", "dopo", "MOTORI"]
