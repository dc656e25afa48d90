#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole run by touch alone on the screen of a device, in Chromium's device emulation: every answer right,
every button tapped, the names typed as an on-screen keyboard types them. On every window, its frame and
every control in it must lie inside the page; a window larger than the page is shown smaller, never cut.

Usage: schermi_web.py DEVICE PAGE_FOLDER POSTI_JS
  telefono      a phone, 360 × 640 at 3 device pixels a CSS pixel
  telefono_alto a phone, 390 × 844 at 3, turned on its side at question 11 and back at question 16
  tablet        a tablet upright, 768 × 1024 at 2, turned on its side at question 11
  tablet_largo  a tablet on its side, 1024 × 768 at 2
  chromebook    a Chromebook's touch screen, 1366 × 768 at 1
  schermo_4k    a 4K screen, 3840 × 2160 at 2, touch
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pagina import Fallimento, Pagina, attendi  # noqa: E402
from partita_web import (BOX_DATI, COMMENTO_41, DATI, FINE, INIZIO, RISULTATO, Partita,  # noqa: E402
                         parole, titolo_domanda, verifica)

# (width, height, device pixel ratio, a phone's or tablet's browser, turned at these questions)
DISPOSITIVI = {
    "telefono": (360, 640, 3, True, ()),
    "telefono_alto": (390, 844, 3, True, (11, 16)),
    "tablet": (768, 1024, 2, True, (11,)),
    "tablet_largo": (1024, 768, 2, True, ()),
    "chromebook": (1366, 768, 1, False, ()),
    "schermo_4k": (3840, 2160, 2, False, ()),
}


def px(left, top, width, height):
    """A control placed in twips, in pixels at 96 dpi: (left, top, width, height)."""
    return left / 15, top / 15, width / 15, height / 15


# The controls of the windows that are not questions, as their designs place them.
CONTROLLI = {
    DATI: {"Label1": px(240, 1200, 2055, 375), "nome": px(2760, 1200, 2535, 375),
           "Label2": px(240, 1800, 2055, 375), "cognome": px(2760, 1920, 2535, 375),
           "OK !": px(2280, 2760, 2535, 615), "Uscita": px(6000, 5160, 1095, 495),
           "Label3": px(720, 120, 5895, 855)},
    INIZIO: {"Label1": px(360, 240, 6255, 615), "Label2": px(0, 1080, 6780, 2715),
             "Inizia !!!": px(2040, 4200, 3375, 615)},
    RISULTATO: {"Label1": px(1200, 1680, 3255, 495), "points": px(4800, 1560, 1335, 735),
                "Label2": px(1200, 2520, 3255, 495), "tempo": px(4680, 2400, 1575, 735),
                "Label3": px(360, 240, 10935, 1215), "Label4": px(6360, 2520, 1575, 615),
                "Label5": px(240, 3840, 3255, 375), "Label7(0)": px(720, 4320, 1695, 375),
                "Label7(1)": px(720, 4680, 1935, 375), "Label8": px(2520, 4320, 615, 255),
                "Label9": px(2640, 4680, 615, 255), "commento": px(720, 5280, 9495, 1095),
                "Fine": px(3720, 6720, 3495, 855)},
}

# What the page's size is as the browser tells it, and the device pixel ratio it renders at.
PAGINA = "[innerWidth, innerHeight, devicePixelRatio]"


class Dispositivo:
    def __init__(self, p, posti, larghezza, altezza, rapporto):
        self.p = p
        self.partita = Partita(p, posti)
        self.dimensioni = (larghezza, altezza)
        self.rapporto = rapporto
        righe = subprocess.run(["node", posti, "controlli"], check=True, capture_output=True,
                               text=True).stdout.split("\n")
        self.domande = {}
        for riga in filter(None, (r.split() for r in righe)):
            self.domande.setdefault(int(riga[0]), {})[riga[1]] = tuple(map(int, riga[2:6]))
        verifica(len(self.domande) == 20, f"posti printed the controls of {len(self.domande)} questions")

    def gira(self):
        """The device turned: the page's width and height swapped; returns once the program has fitted
        itself to the turned page, as the page tells (the page size it last fitted to)."""
        larghezza, altezza = self.dimensioni[1], self.dimensioni[0]
        self.dimensioni = (larghezza, altezza)
        self.p.browser.dimensioni(larghezza, altezza, self.rapporto)
        adattata = "document.getElementById('qt-shadow-container')?.dataset.sidrellaPagina"
        attendi("the program to fit the turned page",
                lambda: (self.p.browser.valuta(adattata) == f"{larghezza}x{altezza}", self.p.browser.valuta(adattata)))
        print(f"turned to {larghezza} × {altezza}")

    def dentro(self, finestra, controlli, dove):
        """The window's frame and each of `controlli` (name: left, top, width, height in the program's
        pixels) lie inside the page; the window is the one on screen after the page has settled."""
        larghezza, altezza = self.dimensioni

        def sistemata():
            f = self.p.finestra_attiva()
            if f is None or f["id"] != finestra["id"]:
                return None, f
            fuori = []
            sinistra, alto, destra, basso = f["cornice"]
            if sinistra < -0.5 or alto < -0.5 or destra > larghezza + 0.5 or basso > altezza + 0.5:
                fuori.append(("frame", f["cornice"]))
            for nome, (x, y, w, h) in controlli.items():
                x0, y0 = self.p.nella_pagina(f, x, y)
                x1, y1 = self.p.nella_pagina(f, x + w, y + h)
                if x0 < -0.5 or y0 < -0.5 or x1 > larghezza + 0.5 or y1 > altezza + 0.5:
                    fuori.append((nome, (round(x0), round(y0), round(x1), round(y1))))
            return (f if not fuori else None), (fuori, f)

        f = attendi(f"every control of {dove} inside the {larghezza} × {altezza} page", sistemata)
        if os.environ.get("SIDRELLA_FOTO"):  # where to keep a picture of every window met, to look at
            self.p.dipinta()
            self.p.schermata(os.path.join(os.environ["SIDRELLA_FOTO"], f"{dove.replace(' ', '_')}.png"))
        return f

    def tocca_parola(self, finestra, parola, dove):
        """Taps the word `parola` where the window shows it, found as a sighted user finds it (OCR)."""
        x, y = attendi(f"{parola!r} on {dove}", lambda: self.trova(finestra, parola))
        self.p.tocca(x, y)

    def trova(self, finestra, parola):
        """Where the window shows `parola`, in the page; (None, the words read) if nowhere."""
        png = self.p.browser.schermata(finestra["x"], finestra["y"], finestra["larghezza"], finestra["altezza"])
        parole_lette = []
        # OCR reads surely at three or four times a 96-dpi screen's size. A button's caption may hide from
        # it behind the button's light border: then only what is drawn dark is kept, which on a coarse
        # screen needs the larger size not to thin the letters away.
        for scala, filtro in ((3, []), (3, ["-colorspace", "Gray", "-threshold", "30%"]),
                              (4, ["-colorspace", "Gray", "-threshold", "50%"])):
            ingrandito = subprocess.run(["convert", "png:-", "-resize", f"{round(scala * finestra['larghezza'])}x",
                                         *filtro, "png:-"], input=png, capture_output=True, check=True).stdout
            tsv = subprocess.run(["tesseract", "-", "-", "-l", "ita", "--psm", "11", "tsv"], input=ingrandito,
                                 capture_output=True, check=True).stdout.decode()
            for riga in tsv.split("\n")[1:]:
                campi = riga.split("\t")
                if len(campi) < 12 or not campi[11].strip():
                    continue
                parole_lette.append(campi[11])
                if campi[11].strip() == parola:
                    sinistra, alto, w, h = map(int, campi[6:10])
                    return ((finestra["x"] + (sinistra + w / 2) / scala, finestra["y"] + (alto + h / 2) / scala),
                            parole_lette)
        return None, parole_lette

    def tastiera_su_schermo(self, attesa, dove):
        """Whether the page would call a device's on-screen keyboard up: a text field of the page has the
        focus and asks for one (an inputmode other than none)."""
        def giusta():
            stato = self.p.browser.valuta("""(() => { const e = document.activeElement;
                return e && e.tagName === 'INPUT' ? (e.getAttribute('inputmode') || 'text') : 'none'; })()""")
            return (stato != "none") == attesa, stato

        attendi(f"the on-screen keyboard {'called up' if attesa else 'left down'} ({dove})", giusta)

    def zoom(self, finestra):
        """The user may zoom the page over the program: a touchpad's pinch zooms it in and out, and under
        the fingers nothing forbids a touch screen's pinch (headless Chromium cannot make one)."""
        scala = "visualViewport.scale"
        # A quarter into the window: zoomed in twice, the browser takes the point at twice as far, which must
        # still lie inside its view.
        x, y = round(finestra["x"] + finestra["larghezza"] / 4), round(finestra["y"] + finestra["altezza"] / 4)
        for fattore, atteso in ((2, lambda s: s > 1.5), (0.5, lambda s: abs(s - 1) < 0.05)):
            self.p.browser.invia("Input.synthesizePinchGesture", x=x, y=y, scaleFactor=fattore,
                                 gestureSourceType="mouse", secondi=30)
            attendi(f"the page zoomed by {fattore}", lambda a=atteso: (a(v := self.p.browser.valuta(scala)), v))
        # What a touch may do there: every element from the one under the fingers up lets the browser zoom.
        vietato = self.p.browser.valuta(f"""(() => {{
            let e = document.getElementById('qt-shadow-container').shadowRoot.elementFromPoint({x}, {y});
            const no = [];
            for (; e; e = e.parentElement || e.getRootNode().host)
                if (!['auto', 'manipulation', 'pinch-zoom'].includes(getComputedStyle(e).touchAction))
                    no.push(`${{e.tagName}}.${{e.className}}: ${{getComputedStyle(e).touchAction}}`);
            return no; }})()""")
        verifica(not vietato, f"a touch screen's pinch is forbidden over the program by {vietato}")
        print("the page zoomed in and out over the program")

    def scrivi_su_schermo(self, testo):
        """Types `testo` as an on-screen keyboard does: text inserted, no key pressed."""
        self.p.browser.invia("Input.insertText", text=testo)


def partita_al_tatto(d):
    p = d.p
    benvenuto = d.partita.apri()
    pagina = p.browser.valuta(PAGINA)
    verifica(pagina == [*d.dimensioni, d.rapporto], f"the page is {pagina}, not {d.dimensioni} at {d.rapporto}")
    d.dentro(benvenuto, {}, "the welcome box")
    d.tocca_parola(benvenuto, "OK", "the welcome box")

    dati = d.dentro(p.attendi_finestra(DATI), CONTROLLI[DATI], "the name entry")
    # The validation box, by touch: "OK !" with the names empty, then its "Riprova".
    p.tocca_in(dati, *centro(CONTROLLI[DATI]["OK !"]))
    box = d.dentro(p.attendi_finestra(BOX_DATI), {}, "the validation box")
    d.tastiera_su_schermo(False, "the validation box")
    d.tocca_parola(box, "Riprova", "the validation box")
    dati = d.dentro(p.attendi_finestra(DATI), CONTROLLI[DATI], "the name entry again")
    for campo, testo in (("nome", "Niccolò"), ("cognome", "D'Annunzio")):
        p.tocca_in(dati, *centro(CONTROLLI[DATI][campo]))
        d.tastiera_su_schermo(True, f"the {campo} field tapped")
        d.scrivi_su_schermo(testo)
        attendi(f"{testo!r} in the {campo} field", lambda t=testo: (
            t in (letto := p.browser.valuta("document.getElementById('sidrella-lettore')?.textContent ?? ''")),
            letto))
    p.tocca_in(dati, *centro(CONTROLLI[DATI]["OK !"]))

    inizio = d.dentro(p.attendi_finestra(INIZIO), CONTROLLI[INIZIO], "the rules")
    saluto = p.browser.valuta("document.getElementById('sidrella-lettore')?.textContent ?? ''")
    verifica("Benvenuto Niccolò" in saluto, f"the rules do not greet Niccolò: {saluto[:200]!r}")
    d.tastiera_su_schermo(False, "the rules")
    print(f"names typed on the on-screen keyboard; the rules at {inizio['larghezza']:.0f} × "
          f"{inizio['altezza']:.0f}, scale {inizio['scala']:.3f}")
    p.tocca_in(inizio, *centro(CONTROLLI[INIZIO]["Inizia !!!"]))

    for n, rx, ry, ox, oy in d.partita.posti:
        f = p.attendi_finestra(titolo_domanda(n))
        if n in d.girate:  # turned while the question is on screen: it must fit the page anew
            d.dentro(f, d.domande[n], f"question {n}")
            d.gira()
        f = d.dentro(f, d.domande[n], f"question {n}")
        p.tocca_in(f, rx, ry)
        if n == 1:
            d.tastiera_su_schermo(False, "an answer tapped")
        p.tocca_in(f, ox, oy)

    risultato = d.dentro(p.attendi_finestra(RISULTATO), CONTROLLI[RISULTATO], "the result")
    punti, secondi, commento = d.partita.leggi_risultato(risultato)
    print(f"result at scale {risultato['scala']:.3f}: {punti} points in {secondi} s: {commento}")
    verifica(punti == 41, f"the score is {punti}, not 41")
    verifica(parole(commento) == parole(COMMENTO_41), f"not the comment of 41 points: {commento!r}")
    if d.mobile:
        d.zoom(risultato)
    p.tocca_in(risultato, *centro(CONTROLLI[RISULTATO]["Fine"]))
    attendi("the page to say that the program has ended",
            lambda: (p.testo_di_stato() == FINE, p.testo_di_stato()))


def centro(posto):
    x, y, w, h = posto
    return x + w / 2, y + h / 2


def main():
    dispositivo, cartella, posti = sys.argv[1:4]
    larghezza, altezza, rapporto, mobile, girate = DISPOSITIVI[dispositivo]
    with Pagina(cartella, "chromium", larghezza=larghezza, altezza=altezza, rapporto=rapporto, mobile=mobile,
                tocco=True) as p:
        try:
            d = Dispositivo(p, posti, larghezza, altezza, rapporto)
            d.girate = girate
            d.mobile = mobile
            partita_al_tatto(d)
            verifica(not p.browser.errori, f"the page threw: {p.browser.errori}")
        except Fallimento as e:
            foto = os.path.abspath(f"{dispositivo}_fallito.png")
            p.schermata(foto)
            print(f"FAIL: {e}\n(the page then: {foto})", file=sys.stderr)
            sys.exit(1)
    print(f"{dispositivo}: passed")


if __name__ == "__main__":
    main()
