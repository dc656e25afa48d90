#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
"""Whole runs of the page in a browser (Chromium, Firefox or WebKit), with real key and mouse events.

Usage: partita_web.py SCENARIO ENGINE PAGE_FOLDER POSTI_JS
  giuste        every answer right by mouse: 41 points and their comment, as the screen shows them (and, in
                Chromium, as a screen reader reads them); "Fine" ends the program
  tastiera      by keyboard alone, Shift+Tab included, every question left at "Non lo so": 0 points and their
                comment
  box           "OK !" with a name missing: the validation box, its text, Escape and Return close it
  secondi       a run through a wait: the seconds on the result against the wall clock
  riservatezza  a whole run asks for nothing but the page's own files and stores nothing
  ricarica      a reload in the middle of a run starts a new run at the welcome box
  uscita        "Uscita", and a close through a window's frame, end the program: the page says so
  senza_wasm    a browser without WebAssembly gets a plain message
  politica      the browser itself refuses what the page's policy forbids: a request to another address, a
                script from elsewhere, code made from a string
ENGINE is chromium, firefox or webkit. POSTI_JS is the tool that prints where each question's right answer
and OK stand (run by Node).
"""
import gzip
import itertools
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Sito  # noqa: E402
from pagina import Fallimento, Pagina, attendi  # noqa: E402

BENVENUTO = "Sidrella di astronomia"
DATI = "Finestra Inserimento dati"
INIZIO = "Sidrella di Astronomia teorico-pratica"
RISULTATO = "Sidrella di Astronomia - Risultati"
BOX_DATI = "Inserimento dati scorretto"
FINE = "Sidrella di astronomia è terminato.\nRicaricate la pagina per una nuova partita."
COMMENTO_41 = ("NO COMMENT... GRANDIOSO... IL MASSIMO PUNTEGGIO.. Complimenti genio dell'astronomia!!! "
               "Nessuno come te!")
COMMENTO_0_PRESTO = ("Bravo.. due sono le cose: o non hai risposto a niente o sei zero nel senso che sei migliore "
                     "dei negativi! Non ti esaltare però")
COMMENTO_0_TARDI = "Equilibrato! ZERO PUNTI!! Eppure..ti sei impegnato.. studia un po' va! "


def titolo_domanda(n):
    return "Sidrella di astronomia" if n == 1 else "Sidrella di Astronomia"


def centro(left, top, width, height):
    """The centre of a control placed in twips, in pixels at 96 dpi."""
    return (left + width / 2) / 15, (top + height / 2) / 15


def parole(testo):
    """The words of a text without its punctuation: what OCR reads surely."""
    return " ".join(re.sub(r"[^\w\s]", "", testo).split())


def verifica(condizione, messaggio):
    if not condizione:
        raise Fallimento(messaggio)


class Partita:
    def __init__(self, pagina, posti):
        self.p = pagina
        righe = subprocess.run(["node", posti], check=True, capture_output=True, text=True).stdout.split("\n")
        self.posti = [list(map(int, r.split())) for r in righe if r.strip()]
        verifica(len(self.posti) == 20, f"posti printed {len(self.posti)} questions")

    def apri(self):
        self.p.apri()
        return self.p.attendi_finestra(BENVENUTO, 60)

    def ai_nomi(self):
        self.p.tasto("Return")
        return self.massimizzata(self.p.attendi_finestra(DATI))

    def alla_domanda1(self, nome="Mario", cognome="Rossi"):
        """From the name entry to question 1 by keys, as a user goes: names, "OK !", "Inizia !!!"."""
        self.p.scrivi(nome)
        self.p.tasto("Return")
        self.p.scrivi(cognome)
        self.p.tasto("Return")
        self.p.tasto("space")
        regole = self.p.attendi_finestra(INIZIO)
        # Shown at its designed size (7620 × 5895 twips at 96 dpi), in the middle of the page.
        verifica((round(regole["larghezza"]), round(regole["altezza"])) == (508, 393),
                 f"the rules window's client area is {regole['larghezza']} × {regole['altezza']}, not 508 × 393")
        centro_x, centro_y = regole["x"] + regole["larghezza"] / 2, regole["y"] + regole["altezza"] / 2
        verifica(abs(centro_x - 640) <= 4 and abs(centro_y - 512) <= 32,
                 f"the rules window is centred at ({centro_x}, {centro_y}), not in the page's middle")
        self.p.tasto("space")
        return self.massimizzata(self.p.attendi_finestra(titolo_domanda(1)))

    @staticmethod
    def massimizzata(finestra):
        """A window the design maximizes fills the page, but for the frame the page draws around it."""
        verifica(finestra["larghezza"] >= 1280 - 16 and finestra["altezza"] >= 1024 - 48,
                 f"{finestra['titolo']!r} is {finestra['larghezza']} × {finestra['altezza']} in a 1280 × 1024 page")
        return finestra

    def domande_per_tastiera(self, da=1, prima_di_ok=None):
        """Every question from `da` left at "Non lo so", confirmed by keys; returns the result window."""
        for n in range(da, 21):
            if n > da:
                self.p.attendi_finestra(titolo_domanda(n))
            if n == 4:
                self.p.tasto("ShiftTab")  # domanda4 opens with the focus on "Non lo so", after OK
            elif n == 5:
                self.p.tasto("Tab")  # away from OK and back
                self.p.tasto("ShiftTab")
            if n == 20 and prima_di_ok:
                prima_di_ok()
            self.p.tasto("Return")
        return self.p.attendi_finestra(RISULTATO)

    def domande_giuste(self):
        """From question 1 on screen, every question's right answer clicked, then its OK; returns the
        result window."""
        for n, rx, ry, ox, oy in self.posti:
            f = self.p.finestra_attiva() if n == 1 else self.massimizzata(self.p.attendi_finestra(titolo_domanda(n)))
            self.p.clic_in(f, rx, ry)
            self.p.clic_in(f, ox, oy)
        return self.massimizzata(self.p.attendi_finestra(RISULTATO))

    def leggi_risultato(self, finestra):
        """The result window as a sighted user reads it (OCR of the page): score, seconds, comment. Read
        until the score and the seconds stand beside their captions: the window is painted in its own
        time after it has become active. OCR may misread a figure at one size, the same at each try: each
        try reads the picture at another size."""
        volte = itertools.count()

        def leggibile():
            letto = self.p.leggi(finestra, (3, 4, 2.5, 3.5)[next(volte) % 4])
            # OCR may take the figure 0 for the letter O.
            punti = re.search(r"^Punteggio ottenuto: *(-?) *([\dO]+)$", letto, re.M)
            # And, in the 4K screen's rendering, the figure 7 for a slash.
            tempo = re.search(r"^Tempo impiegato: *([\d/]+) *Secondi$", letto, re.M)
            return (punti and tempo and (letto, punti, tempo)), letto

        letto, punti, tempo = attendi("the result window to show its score and seconds", leggibile)
        coda = letto.split("Punteggio massimo:", 1)[-1].split("\n", 1)[-1]
        # On a small screen OCR may take the "Fine" button below for the comment's last word.
        coda = re.sub(r"\s*\bFine\s*$", "", coda)
        return int(punti.group(1) + punti.group(2).replace("O", "0")), int(tempo.group(1).replace("/", "7")), " ".join(coda.split())

    def attendi_fine(self):
        """Waits for the page to say that the program has ended; its title is then the program's own."""
        attendi("the page to say that the program has ended",
                lambda: (self.p.testo_di_stato() == FINE, self.p.testo_di_stato()))
        verifica(self.p.titolo() == BENVENUTO, f"the page is titled {self.p.titolo()!r} after the end")

    def fine(self):
        """ "Fine" pressed by its key: the program ends."""
        self.p.tasto("space")
        self.attendi_fine()


# Counts the copies of pixels made in the browser from now on (a context's createImageData): each window is
# drawn from its pixels where the program keeps them, and none is copied into the browser to be kept there.
CONTA_COPIE = """(() => {
    const crea = CanvasRenderingContext2D.prototype.createImageData;
    window.sidrellaCopie = 0;
    CanvasRenderingContext2D.prototype.createImageData = function (...a) {
        window.sidrellaCopie++;
        return crea.apply(this, a);
    };
})()"""


def giuste(partita, p):
    partita.apri()
    p.browser.valuta(CONTA_COPIE)
    partita.ai_nomi()
    partita.alla_domanda1()
    f = partita.domande_giuste()
    punti, secondi, commento = partita.leggi_risultato(f)
    print(f"result on the screen: {punti} points in {secondi} s: {commento}")
    verifica(punti == 41, f"the score is {punti}, not 41")
    verifica(parole(commento) == parole(COMMENTO_41), f"not the comment of 41 points: {commento!r}")
    if p.motore == "chromium":
        # Read as a screen reader reads it: the score after its caption, the comment last.
        def letto():
            nodi = p.finestra_nel_lettore(RISULTATO)
            testi = [n[1] for n in nodi or [] if n[0] == "StaticText"]
            return ("Punteggio ottenuto:" in testi and testi[-1] != "Fine" and testi), testi

        testi = attendi("the result in the accessibility tree", letto)
        punti, commento = testi[testi.index("Punteggio ottenuto:") + 1], testi[-1]
        print(f"result in the accessibility tree: {punti} points: {commento}")
        verifica(punti == "41", f"the tree says {punti} points, not 41")
        verifica(commento == COMMENTO_41, f"not the comment of 41 points in the tree: {commento!r}")
        # The window's pixels are kept once: on its canvas, under nothing else the page draws.
        strati = p.browser.strati()
        print(f"the page's layers: {strati}")
        verifica(sorted(s[0] for s in strati) == [["Canvas"], ["RootScroller", "OverflowScrolling"]],
                 f"the page is composited from more than the document and the window: {strati}")
    copie = p.browser.valuta("window.sidrellaCopie")
    verifica(copie == 0, f"{copie} copies of a window's pixels were made in the browser")
    partita.fine()


def tastiera(partita, p):
    partita.apri()
    partita.ai_nomi()
    partita.alla_domanda1()
    f = partita.domande_per_tastiera()
    punti, secondi, commento = partita.leggi_risultato(f)
    print(f"result: {punti} points in {secondi} s: {commento}")
    verifica(punti == 0, f"the score is {punti}, not 0")
    previsto = COMMENTO_0_PRESTO if secondi < 30 else COMMENTO_0_TARDI
    verifica(parole(commento) == parole(previsto), f"not the comment of 0 points in {secondi} s: {commento!r}")
    partita.fine()


def box(partita, p):
    partita.apri()
    dati = partita.ai_nomi()
    ok = centro(2280, 2760, 2535, 615)
    for nome, testo in (("", "Devi inserire il tuo nome"), ("Mario", "Devi inserire il tuo cognome")):
        p.clic_in(dati, *centro(2760, 1200, 2535, 375))  # the first name's box
        p.scrivi(nome)
        p.clic_in(dati, *ok)
        f = p.attendi_finestra(BOX_DATI)
        attendi(f"the box to say {testo!r}", lambda: (parole(testo) in parole(letto := p.leggi(f)), letto))
        p.tasto("Escape" if nome == "" else "Return")
        p.attendi_finestra(DATI)
        print(f"the validation box said {testo!r} and closed")
    # The box left the name entry as it was: the name typed stays, the surname is asked for.
    p.clic_in(dati, *centro(2760, 1920, 2535, 375))
    p.scrivi("Rossi")
    p.clic_in(dati, *ok)
    p.attendi_finestra(INIZIO)


def secondi(partita, p):
    partita.apri()
    partita.ai_nomi()
    prima = time.monotonic()
    partita.alla_domanda1()
    dopo_domanda1 = time.monotonic()  # domanda1, whose creation starts the clock, came between these
    attesa = 12
    time.sleep(attesa)  # the wait is what is measured: the clock must count it
    istanti = {}
    f = partita.domande_per_tastiera(prima_di_ok=lambda: istanti.setdefault("ok", time.monotonic()))
    dopo = time.monotonic()  # the last OK was pressed between istanti["ok"] and this
    _, secondi_letti, _ = partita.leggi_risultato(f)
    minimo, massimo = int(istanti["ok"] - dopo_domanda1), int(dopo - prima)
    print(f"the result says {secondi_letti} s; the run took between {minimo} and {massimo} s")
    verifica(attesa <= minimo <= secondi_letti <= massimo,
             f"the result says {secondi_letti} s; the run took between {minimo} and {massimo} s")
    # Waiting on the result changes nothing.
    time.sleep(2)
    _, ancora, _ = partita.leggi_risultato(f)
    verifica(ancora == secondi_letti, f"the seconds went on from {secondi_letti} to {ancora} on the result")
    partita.fine()


def riservatezza(partita, p):
    partita.apri()
    partita.ai_nomi()
    partita.alla_domanda1()
    partita.domande_per_tastiera()
    partita.fine()
    propri = {"", "index.html", "pagina.js", "pagina.css", "sidrella.js", "qtloader.js", "sidrella.wasm",
              "sidrella.png"} | {f"facce/{n}" for n in os.listdir(os.path.join(p.sito.cartella, "facce"))}
    # What went to a server: a data: address (the frame's own icons) holds its content and asks nothing,
    # and about:blank is the browser's own empty tab.
    chiesti = [u for u in p.browser.richieste if not u.startswith(("data:", "about:"))]
    estranei = [u for u in chiesti if not (u.startswith(p.sito.indirizzo) and u[len(p.sito.indirizzo):] in propri)]
    verifica(chiesti and not estranei, f"requests beyond the page's own files: {estranei} (of {chiesti})")
    # The server's own log, whatever the browser tells.
    serviti = {r.split("?")[0].lstrip("/") for r in p.sito.richieste}
    verifica(serviti <= propri, f"the server was asked for {sorted(serviti - propri)}")
    print(f"requested: {sorted(set(u[len(p.sito.indirizzo):] or '/' for u in chiesti))}")
    scritto = p.browser.valuta("""(async () => ({
        biscotti: document.cookie.length, locale: localStorage.length, sessione: sessionStorage.length,
        basi: (await indexedDB.databases()).length, cache: (await caches.keys()).length }))()""")
    verifica(not any(scritto.values()), f"storage written: {scritto}")
    if p.motore == "chromium":
        biscotti = p.browser.invia("Storage.getCookies")["cookies"]
        verifica(not biscotti, f"cookies written: {biscotti}")
        uso = p.browser.invia("Storage.getUsageAndQuota", origin=p.sito.indirizzo.rstrip("/"))
        verifica(uso["usage"] == 0, f"the origin stores {uso['usage']} bytes: {uso['usageBreakdown']}")
    print("no cookie, no storage of any kind written")


def compressa(partita, p):
    """A whole run from a server that sends the page's precompressed copies (brotli where the browser takes
    it, else gzip), as nginx's brotli_static and gzip_static do."""
    file = [os.path.join(d, n) for d, _, nomi in os.walk(p.sito.cartella) for n in nomi]
    for nome in file:
        if nome.endswith(".gz"):
            with open(nome, "rb") as c, open(nome[:-3], "rb") as o:
                verifica(gzip.decompress(c.read()) == o.read(), f"{nome} is not {nome[:-3]} compressed")
    tastiera(partita, p)
    grezzi = sum(os.path.getsize(n) for n in file if not n.endswith((".gz", ".br")))
    print(f"sent {p.sito.trasferiti} bytes for {grezzi} bytes of files")
    verifica(p.sito.trasferiti < grezzi / 2, "the precompressed copies were not what the server sent")


def facce_tardive(partita, p):
    """The faces the welcome box does not use come after it is on screen; answered before they are in, it
    leaves the name entry waiting for them, which then comes up with them."""
    p.sito.trattenute = "facce/"
    benvenuto = partita.apri()
    arrivate = p.sito.arrivate
    facce = attendi("the page asking for its four faces", lambda: (
        len(f := [i for i, a in enumerate(arrivate) if a.startswith("facce/")]) == 4 and f, arrivate), 30)
    verifica(arrivate.index("sidrella.wasm") < facce[0], f"the faces were asked for before the program: {arrivate}")
    p.tasto("Return")
    visibili = """[...document.getElementById('qt-shadow-container').shadowRoot.querySelectorAll('.qt-window')]
        .filter(f => f.style.display !== 'none').map(f => f.id)"""
    attendi("the welcome box going", lambda: (benvenuto["id"] not in (v := p.browser.valuta(visibili)), v))
    p.dipinta()
    verifica(not p.browser.valuta(visibili), "a window came up before the faces it waits for")
    p.sito.rilascio.set()
    partita.massimizzata(p.attendi_finestra(DATI))
    partita.alla_domanda1()
    partita.domande_per_tastiera()
    partita.fine()
    print("the name entry waited for the faces held back, and the run went on once they came")


def facce_appese(partita, p):
    """Faces the server never sends (their requests left hanging) are given up after a while: the name entry
    comes up with another face, and the run goes on."""
    p.sito.trattenute = "facce/"
    partita.apri()
    p.tasto("Return")
    partita.massimizzata(p.attendi_finestra(DATI, 60))
    partita.alla_domanda1()
    partita.domande_per_tastiera()
    partita.fine()
    print("with the faces' requests left hanging, the name entry came up and the run went on to its end")


# What the browser logs, as errors, of faces it could not have, and the program's own report of them.
FACCE_NEGATE = re.compile(r"facce/|404|is not installed")


def facce_mancanti(partita, p):
    """Faces the server cannot give leave their texts to another: the run goes on."""
    p.sito.negate = "facce/"
    partita.apri()
    partita.ai_nomi()
    partita.alla_domanda1()
    partita.domande_per_tastiera()
    partita.fine()
    print("without the faces the page fetches, the run went on to its end")


def ricarica(partita, p):
    partita.apri()
    partita.ai_nomi()
    partita.alla_domanda1()
    p.ricarica()
    p.attendi_finestra(BENVENUTO, 60)
    partita.ai_nomi()
    print("a reload in the middle of a run opened a new run at the welcome box")


def uscita(partita, p):
    partita.apri()
    dati = partita.ai_nomi()
    p.clic_in(dati, *centro(6000, 5160, 1095, 495))  # "Uscita"
    partita.attendi_fine()
    print("\"Uscita\" ended the program, and the page says so")
    # A window's frame: the start window is the one shown at its normal size, with the page's own
    # frame around it; its close button ends the program as "Uscita" does.
    p.ricarica()
    p.attendi_finestra(BENVENUTO, 60)
    partita.ai_nomi()
    p.scrivi("Mario")
    p.tasto("Return")
    p.scrivi("Rossi")
    p.tasto("Return")
    p.tasto("space")
    inizio = p.attendi_finestra(INIZIO)
    chiudi = p.browser.valuta(f"""(() => {{
        const f = document.getElementById('qt-shadow-container').shadowRoot.getElementById('{inizio["id"]}');
        // The frame's title bar ends with its close button, after restore and maximize.
        const b = f.querySelector('.title-bar').lastElementChild.getBoundingClientRect();
        return [b.x + b.width / 2, b.y + b.height / 2]; }})()""")
    p.clic(*chiudi)
    partita.attendi_fine()
    print("the close button of a window's frame ended the program, and the page says so")


def senza_wasm(_partita, p):
    # As a browser without WebAssembly: the page's scripts find no WebAssembly object.
    p.browser.preliminare("delete globalThis.WebAssembly;")
    p.apri()
    attendi("the page to say that the browser cannot run the program",
            lambda: ("non può eseguire" in (p.testo_di_stato() or ""), p.testo_di_stato()))
    print(p.testo_di_stato())


def politica(partita, p):
    """Forbidden things tried from inside the running page, each refused by the browser and reported as a
    breach of the page's policy: a request to another address, a script from elsewhere, code made from a
    string."""
    partita.apri()
    altrove = Sito(os.path.dirname(os.path.abspath(__file__)))
    try:
        esito = p.browser.valuta(f"""(async () => {{
            const violazioni = [];
            document.addEventListener('securitypolicyviolation', e => violazioni.push(e.violatedDirective));
            const esiti = {{}};
            try {{ await fetch('{altrove.indirizzo}cdp.py'); esiti.fetch = 'served'; }}
            catch (e) {{ esiti.fetch = 'refused'; }}
            esiti.script = await new Promise(fatto => {{
                const s = document.createElement('script');
                s.src = '{altrove.indirizzo}pagina.py';
                s.onload = () => fatto('loaded');
                s.onerror = () => fatto('refused');
                document.head.appendChild(s);
            }});
            try {{ eval('1'); esiti.eval = 'ran'; }} catch (e) {{ esiti.eval = 'refused'; }}
            // The reports are delivered after the refusals: waited for, for at most 10 s.
            const limite = performance.now() + 10000;
            const riportate = () => ['connect-src', 'script-src'].every(d => violazioni.some(v => v.startsWith(d)));
            while (!riportate() && performance.now() < limite)
                await new Promise(fatto => setTimeout(fatto, 50));
            esiti.violazioni = violazioni.map(v => v.split('-')[0]).sort();
            return esiti; }})()""")
        print(f"from inside the page: {esito}")
        verifica(esito["fetch"] == "refused" and esito["script"] == "refused" and esito["eval"] == "refused",
                 f"the browser let through what the page forbids: {esito}")
        verifica(not altrove.richieste, f"the other address was asked for {altrove.richieste}")
        verifica({"connect", "script"} <= set(esito["violazioni"]),
                 f"the refusals were not reported as breaches of the policy: {esito['violazioni']}")
    finally:
        altrove.chiudi()
    # The program itself runs whole under the policy.
    partita.ai_nomi()
    print("a request elsewhere, a script from elsewhere and eval were refused; the program runs")


SCENARI = {f.__name__: f for f in (giuste, tastiera, box, secondi, riservatezza, ricarica, uscita, senza_wasm,
                                   politica, compressa, facce_tardive, facce_mancanti, facce_appese)}


def main():
    scenario, motore, cartella, posti = sys.argv[1:5]
    with Pagina(cartella, motore, codifiche=("br", "gzip") if scenario == "compressa" else ()) as p:
        try:
            SCENARI[scenario](Partita(p, posti), p)
            # What the policy's test provokes on purpose, the browser may log as an error.
            errori = [e for e in p.browser.errori
                      if not (scenario == "politica" and "Content-Security-Policy" in e)
                      and not (scenario in ("facce_mancanti", "facce_appese") and FACCE_NEGATE.search(e))]
            verifica(not errori, f"the page threw: {errori}")
        except Fallimento as e:
            foto = os.path.abspath(f"{scenario}_{motore}_fallito.png")
            try:
                p.schermata(foto)
            except Fallimento:
                foto = "none"
            print(f"FAIL: {e}\n(the page then: {foto}; the page's title {p.titolo()!r})", file=sys.stderr)
            sys.exit(1)
    print(f"{scenario} in {motore}: passed")


if __name__ == "__main__":
    main()
