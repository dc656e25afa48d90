#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
"""A blind pupil's run of the page: the Orca screen reader at its default settings, in a real (not headless)
Chromium or Firefox on this X display, every key a real key (xdotool), and what Orca says caught from
speech-dispatcher, whose one voice writes each utterance to a file.

Checked, from what Orca says: the welcome box, an alert, with its text; the name entry, where typing says
each letter and nothing more; the rules; each question, its points, question 13's picture; answers reached
with the arrows and chosen with Space ("selected", "k di N"), with no screen-reader mode switched by hand;
the keyboard brought back by Tab after a key that took it away; the result, opening with the score the
chosen answers give; the end message after "Fine"; and F5 then reloading the page to the welcome box.

Usage: orca_web.py ENGINE PAGE_FOLDER POSTI_JS   (ENGINE chromium or firefox; on an X display: xvfb.sh)
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from comune import Fallimento, attendi, ferma  # noqa: E402
from pagina import Pagina  # noqa: E402

CONF_BUS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e", "bus_accessibilita.conf")


class Desktop:
    """What a blind user's desktop runs beside the browser: a window manager, a session bus with the AT-SPI
    bus, speech-dispatcher and Orca, each with its settings in a home of its own (so Orca's are its
    defaults); everything is stopped at the end."""

    def __init__(self):
        self.casa = tempfile.mkdtemp(prefix="sidrella-orca-")
        self.parlato = os.path.join(self.casa, "parlato.txt")
        self.processi = []
        self.ambiente = {
            **os.environ, "HOME": self.casa, "XDG_CONFIG_HOME": f"{self.casa}/config",
            "XDG_DATA_HOME": f"{self.casa}/data", "XDG_CACHE_HOME": f"{self.casa}/cache",
            "XDG_RUNTIME_DIR": f"{self.casa}/run", "LANG": "C.UTF-8",
        }
        os.makedirs(self.ambiente["XDG_RUNTIME_DIR"], mode=0o700)
        try:
            self._avvia()
        except BaseException:
            self.chiudi()
            raise

    def _processo(self, comando, registro):
        p = subprocess.Popen(comando, env=self.ambiente, stdin=subprocess.DEVNULL,
                             stdout=open(os.path.join(self.casa, registro), "wb"), stderr=subprocess.STDOUT,
                             start_new_session=True)
        self.processi.append(p)
        return p

    def _avvia(self):
        self._processo(["openbox"], "openbox.log")
        attendi("openbox", lambda: b"window id" in subprocess.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True, env=self.ambiente).stdout, 30)
        bus = subprocess.run(["dbus-daemon", f"--config-file={CONF_BUS}", "--fork", "--print-address=1",
                              "--print-pid=1"], capture_output=True, text=True, check=True, env=self.ambiente)
        indirizzo, pid = bus.stdout.split()
        self.bus = int(pid)
        self.ambiente["DBUS_SESSION_BUS_ADDRESS"] = indirizzo
        self._processo(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], "at-spi.log")
        attendi("the AT-SPI bus", lambda: b"boolean true" in subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/",
             "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
            capture_output=True, env=self.ambiente).stdout, 30)
        self._voce()
        self._processo(["orca", "--replace", f"--debug-file={self.casa}/orca.debug"], "orca.log")
        attendi("Orca to speak", lambda: ("Screen reader on" in self.detto(), self.detto()), 60)

    def _voce(self):
        """speech-dispatcher with one voice, which writes what it is given to speak to a file, a line an
        utterance. Its output module needs a sound output to start: libao's, which plays nothing."""
        conf = os.path.join(self.casa, "speechd")
        os.makedirs(os.path.join(conf, "modules"))
        with open(os.path.join(conf, "speechd.conf"), "w") as f:
            f.write('AddModule "file" "sd_generic" "file.conf"\nDefaultModule file\n'
                    'LanguageDefaultModule "it" "file"\nLanguageDefaultModule "en" "file"\n'
                    'AudioOutputMethod "libao"\n')
        with open(os.path.join(conf, "modules", "file.conf"), "w") as f:
            f.write(f"GenericExecuteSynth \"printf '%s\\\\n' \\'$DATA\\' >> {self.parlato}\"\n")
            for lingua in ("it", "en"):
                f.write(f'GenericLanguage "{lingua}" "{lingua}" "utf-8"\nAddVoice "{lingua}" "MALE1" "{lingua}"\n')
        with open(os.path.join(self.casa, ".libao"), "w") as f:
            f.write("default_driver=null\n")
        os.makedirs(os.path.join(self.casa, "speechd-log"))
        self._processo(["speech-dispatcher", "-s", "-t", "0", "-C", conf, "-L", f"{self.casa}/speechd-log"],
                       "speechd.log")
        presa = os.path.join(self.ambiente["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        attendi("speech-dispatcher's socket", lambda: os.path.exists(presa), 30)

    def detto(self):
        """Everything Orca has said, a line an utterance."""
        try:
            with open(self.parlato, "rb") as f:
                righe = f.read().split(b"\n")
        except FileNotFoundError:
            return ""
        # speech-dispatcher hands some utterances to its voice in Latin-1.
        return "\n".join(r.decode() if r.isascii() or _utf8(r) else r.decode("latin-1") for r in righe)

    def chiudi(self):
        for p in reversed(self.processi):
            try:
                os.killpg(p.pid, 15)
            except ProcessLookupError:
                pass
            ferma(p)
        if getattr(self, "bus", None):
            try:
                os.kill(self.bus, 15)
            except ProcessLookupError:
                pass
        if not os.environ.get("SIDRELLA_ORCA_TENUTO"):
            shutil.rmtree(self.casa, ignore_errors=True)


def _utf8(dati):
    try:
        dati.decode()
        return True
    except UnicodeDecodeError:
        return False


class Ascolto:
    """What Orca says from a point on: each step marks where its speech starts and waits for it."""

    def __init__(self, desktop):
        self.d = desktop
        self.segno = 0

    def segna(self):
        self.segno = len(self.d.detto())

    def sentito(self):
        return self.d.detto()[self.segno:]

    def attendi(self, *attesi, secondi=30, dove=""):
        """Waits until Orca has said every one of `attesi` (strings, or compiled patterns) since the mark;
        returns what it said."""
        def tutto():
            s = self.sentito()
            mancanti = [a for a in attesi if not (a.search(s) if hasattr(a, "search") else a in s)]
            return (not mancanti and s), (mancanti, s[-600:])

        return attendi(f"Orca to say {[getattr(a, 'pattern', a) for a in attesi]} ({dove})", tutto, secondi)


class Utente:
    """The user's keys, pressed on the X display's keyboard (the screen reader hears them first)."""

    def __init__(self, desktop, ascolto):
        self.d = desktop
        self.a = ascolto

    def premi(self, *tasti):
        self.a.segna()
        for t in tasti:
            subprocess.run(["xdotool", "key", "--clearmodifiers", t], env=self.d.ambiente, check=True)

    def scrivi(self, testo):
        self.a.segna()
        subprocess.run(["xdotool", "type", "--delay", "120", testo], env=self.d.ambiente, check=True)


RISPOSTA = re.compile(r"(?P<nome>[^\n]+?) (?P<non>not )?selected radio button\.?\s*(?P<k>\d+) di (?P<n>\d+)")


def posti_delle_giuste(posti):
    """For each question, the place (1 to N, top to bottom) of its right answer among its answers."""
    giuste = {}
    righe = subprocess.run(["node", posti], check=True, capture_output=True, text=True).stdout.split("\n")
    for r in filter(None, (r.split() for r in righe)):
        giuste[int(r[0])] = int(r[2])  # the right answer's centre, y
    controlli = subprocess.run(["node", posti, "controlli"], check=True, capture_output=True, text=True).stdout
    risposte = {}
    for r in filter(None, (r.split() for r in controlli.split("\n"))):
        if r[1].startswith("Option"):
            risposte.setdefault(int(r[0]), []).append(int(r[3]) + int(r[5]) // 2)
    return {n: sorted(ys).index(min(ys, key=lambda y: abs(y - giuste[n]))) + 1 for n, ys in risposte.items()}


def scelta_per(n, giusta, quante):
    """The place of the answer chosen at question n: right, wrong, or none left at "Non lo so" (the last)."""
    if n % 3 == 0:
        return quante
    if n % 3 == 1:
        return giusta
    return next(k for k in range(1, quante) if k != giusta)


def partita(motore, cartella, posti):
    d = Desktop()
    p = None
    try:
        a = Ascolto(d)
        u = Utente(d, a)
        giuste = posti_delle_giuste(posti)
        os.environ.update({k: v for k, v in d.ambiente.items() if k.startswith(("DBUS", "XDG", "HOME"))})
        p = Pagina(cartella, motore, larghezza=1280, altezza=1000, visibile=True)
        if motore == "chromium":
            # The address typed in the browser's address bar, as the user opens the page: a page opened by
            # the driver would leave the keyboard in that bar.
            u.premi("ctrl+l")
            u.scrivi(p.sito.indirizzo)
            u.premi("Return")
        else:
            # Firefox's address bar takes keys typed fast for its suggestions; the page opened by the driver
            # has the keyboard, as one opened from the bar.
            a.segna()
            p.apri()
        # Chromium tells of the box as an alert; Firefox, as a dialog, its text read all the same.
        avviso = ["alert Sidrella di astronomia"] if motore == "chromium" else []
        a.attendi(*avviso, "Benvenuti", "Autore: Talvenor", "OK button", secondi=60, dove="the welcome box")
        print("welcome box: read with its text, the focus on OK")

        u.premi("Return")
        a.attendi("Inserite il vostro nome", "entry", dove="the name entry")
        # Orca passes letters on once it has said that keys are the program's: from the start, or at the
        # latest as the text box takes the focus.
        if modo(d.detto()) != "Focus mode":
            a.attendi(re.compile(r"^Focus mode$", re.M), dove="the name entry")
        for testo, campo in (("Mario", "cognome"), ("Rossi", None)):
            u.scrivi(testo)
            detto = a.attendi(testo[-1] + "\n", dove=f"typing {testo}")
            righe = [r for r in detto.split("\n") if r.strip()]
            # The letters, and the Shift held for a capital.
            extra = [r for r in righe if r not in set(testo) and r not in ("left shift", "shift")]
            if extra:
                raise Fallimento(f"typing {testo!r} Orca said {righe}, not just the letters")
            u.premi("Return")
            a.attendi(f"Inserite il vostro {campo}" if campo else "OK ! button", dove=f"Return after {testo}")
        print("name entry: each letter typed said, and nothing more")

        u.premi("space")
        a.attendi("Benvenuto Mario", "Il sidrella di Astronomia teorico-pratica comprende 20 domande",
                  "Inizia !!! button", dove="the rules")
        print("rules: read whole, the focus on \"Inizia !!!\"")

        u.premi("space")
        atteso = 0
        for n in range(1, 21):
            detto = a.attendi(f"{n}.", re.compile(r"Punti per risposta giusta: \+(\d)"), dove=f"question {n}")
            punti = int(re.search(r"Punti per risposta giusta: \+(\d)", detto).group(1))
            if n == 13 and "falce di Luna" not in detto:
                raise Fallimento(f"question 13 without its picture: {detto!r}")
            if n != 4:  # question 4 opens with the focus on "Non lo so"
                a.attendi("OK button", dove=f"question {n}")
                u.premi("Tab")
            r = RISPOSTA.search(a.attendi(RISPOSTA, dove=f"question {n}'s answers"))
            quante = int(r["n"])
            scelta = scelta_per(n, giuste[n], quante)
            k = int(r["k"])
            while k != scelta:
                u.premi("Up")
                r = RISPOSTA.search(a.attendi(RISPOSTA, dove=f"Up at question {n}"))
                k = int(r["k"])
            if n == 7:
                torna_con_tab(p, u, a)
            if scelta != quante:
                if r["non"] is None:
                    raise Fallimento(f"question {n}: {r['nome']} said selected before it was chosen")
                u.premi("space")  # the answer with the focus is chosen: Orca tells of its new state
                a.attendi(re.compile(r"^selected$", re.M), dove=f"Space at question {n}")
                atteso += punti if scelta == giuste[n] else -1
            for _ in range(8):  # out of the answers to OK, past whatever else takes the focus
                prima = fuoco(p)
                u.premi("Tab")
                ora = attendi(f"Tab to move the focus at question {n}",
                              lambda: ((f := fuoco(p)) != prima and f, f), 30)
                a.attendi(ora[1], dove=f"Tab at question {n}")  # each control said as the focus reaches it
                if ora == ["button", "OK"]:
                    break
            else:
                raise Fallimento(f"question {n}: Tab never reached OK")
            u.premi("Return")
        print("questions: each read with its points, question 13's picture; answers reached with the arrows, "
              "chosen with Space")

        detto = a.attendi(re.compile(r"Punteggio ottenuto:\s*(-?\d+)"), "Fine button", dove="the result")
        letto = int(re.search(r"Punteggio ottenuto:\s*(-?\d+)", detto).group(1))
        if letto != atteso:
            raise Fallimento(f"the result says {letto} points; the answers chosen give {atteso}")
        print(f"result: opens with the score, {letto}, the score the answers chosen give")

        u.premi("space")
        a.attendi("Sidrella di astronomia è terminato", dove="the end")
        fine = p.browser.valuta("""[document.getElementById('sidrella-applicazione') === null,
            document.activeElement.id]""")
        if fine != [True, "stato"]:
            raise Fallimento(f"after the end the program's part and the focus are {fine}")
        serviti = len([r for r in p.sito.richieste if r in ("/", "/index.html")])
        u.premi("F5")
        attendi("F5 to reload the page", lambda: (len([r for r in p.sito.richieste if r in ("/", "/index.html")])
                                                  > serviti, p.sito.richieste[-5:]), 30)
        a.attendi(*avviso, "Benvenuti", "Autore: Talvenor", secondi=60, dove="the welcome box after F5")
        print("end: the end message said; F5 reloaded the page and the welcome box was read again")
    except Fallimento:
        print(f"Orca said, last:\n{d.detto()[-3000:]}", file=sys.stderr)
        foto = os.path.abspath(f"orca_{motore}_fallito.png")
        subprocess.run(["import", "-window", "root", foto], env=d.ambiente)
        try:
            stato = p.browser.valuta("""[document.title, document.hasFocus(), document.activeElement.tagName,
                document.activeElement.id, document.activeElement.getAttribute('aria-activedescendant'),
                document.activeElement.getAttribute('aria-label')]""") if p else None
        except Fallimento as e:
            stato = e
        print(f"(the screen then: {foto}; the page: {stato})", file=sys.stderr)
        raise
    finally:
        try:
            if p is not None:
                p.__exit__()
        finally:
            d.chiudi()


def fuoco(p):
    """The control with the program's focus, as the page tells assistive technology: the role and name of
    the mirror's element that the keyboard's element names as its active descendant."""
    return p.browser.valuta("""(() => {
        const input = document.querySelector('#sidrella-applicazione > input');
        const e = input && document.getElementById(input.getAttribute('aria-activedescendant'));
        return e ? [e.getAttribute('role'), e.getAttribute('aria-label')] : null; })()""")


# Whether the keyboard is the program's: in its application (the application itself hands it on, a turn
# or two later, to the element that carries the program's keys).
TASTIERA_NEL_PROGRAMMA = """(() => {
    const applicazione = document.getElementById('sidrella-applicazione');
    return document.hasFocus() && applicazione !== null && applicazione.contains(document.activeElement); })()"""


# The application has handed the keyboard on to the element that carries the program's keys.
TASTIERA_CONSEGNATA = """document.hasFocus()
    && document.activeElement === document.querySelector('#sidrella-applicazione > input')"""


def modo(detto):
    """The mode Orca last said it was in ("Focus mode", "Browse mode"), or None."""
    modi = re.findall(r"^(Focus mode|Browse mode)$", detto, re.M)
    return modi[-1] if modi else None


def passa_i_tasti(p, u, a, ora, dove):
    """Orca passes keys on to the program: Right moves the program's focus to the next answer (in browse
    mode Orca would keep it and move its own caret instead), which Orca says, and Left brings it back. Orca
    need not say it changed mode: whether it had left the program's mode on the way depends on how fast the
    browser's own parts went by. (Not Down: Orca takes a Down that follows its own reading keys' Down for
    one of them, and turns to browse mode as the focus moves.)"""
    attendi(f"the program's keyboard handed on to its element after {dove}",
            lambda: p.browser.valuta(TASTIERA_CONSEGNATA), 30)
    u.premi("Right")
    altra = attendi(f"Right after {dove} to move the program's focus (keys passed on to it)",
                    lambda: ((f := fuoco(p)) != ora and f, f), 30)
    a.attendi(altra[1].strip(), dove=f"Right after {dove}")
    u.premi("Left")
    attendi(f"Left after {dove} to bring the focus back", lambda: (fuoco(p) == ora, fuoco(p)), 30)
    a.attendi(ora[1].strip(), dove=f"Left after {dove}")


def torna_con_tab(p, u, a):
    """Keys that take the browser's focus away from the program: F6, round the browser's own parts and back
    to the page; the screen reader's browse mode (Orca+A), its reading keys, and Orca+A back. Then, where
    the keyboard is not the program's any more, Tab brings it back to the window's control, which Orca
    says, and keys are the program's again. The focus is on an answer, none of them chosen yet."""
    for via in ("F6", "browse mode"):
        prima = fuoco(p)
        if via == "F6":
            u.premi("F6")
            attendi("F6 to take the keyboard from the program",
                    lambda: (not p.browser.valuta(TASTIERA_NEL_PROGRAMMA), "the program still has it"), 30)
            # Round the browser's own parts (its address bar, its tabs) until it is back in the page: on the
            # program (Chromium), or on the document (Firefox).
            for _ in range(6):
                if p.browser.valuta("document.hasFocus()"):
                    break
                u.premi("F6")
                attendi("F6 to move the keyboard", lambda: (p.browser.valuta("document.hasFocus()")
                                                             or a.sentito().strip() not in ("", "F6"), a.sentito()), 30)
        else:
            u.premi("Insert+a")
            a.attendi("Browse mode", dove="Orca+A")
            for _ in range(2):  # each reading key reads the next line of the page
                u.premi("Down")
                a.attendi(re.compile(r"^(?!Down$).+$", re.M), dove="Down in browse mode")
            u.premi("Insert+a")  # and back, by hand as it was chosen
            a.attendi("Focus mode", dove="Orca+A back")
        if p.browser.valuta(TASTIERA_NEL_PROGRAMMA):
            # Back on the program without Tab (F6 in Chromium), or it never left (the reading keys): on the
            # same control, and Orca in the mode where keys are the program's again.
            ora = attendi("the control with the focus named again", lambda: fuoco(p) == prima and prima, 30)
            if via == "F6":
                a.attendi(ora[1].strip(), dove="F6 back to the page")
            passa_i_tasti(p, u, a, ora, f"{via} back to the page")
            print(f"{via}: the keyboard is the program's, on {ora}")
        else:
            u.premi("Tab")
            attendi(f"Tab after {via} to give the program the keyboard back",
                    lambda: (p.browser.valuta(TASTIERA_NEL_PROGRAMMA), "elsewhere"), 30)
            ora = attendi("the control with the focus named again", lambda: fuoco(p), 30)
            if ora != prima:
                raise Fallimento(f"Tab after {via} brought the keyboard back to {ora}, not to {prima}")
            a.attendi(ora[1].strip(), dove=f"Tab after {via}")
            passa_i_tasti(p, u, a, ora, f"Tab after {via}")
            print(f"{via}: the keyboard taken from the program came back with Tab, on {ora}")


def main():
    motore, cartella, posti = sys.argv[1:4]
    try:
        partita(motore, cartella, posti)
    except Fallimento as e:
        print(f"FAIL: {e}", file=sys.stderr)
        sys.exit(1)
    print(f"Orca in {motore}: passed")


if __name__ == "__main__":
    main()
