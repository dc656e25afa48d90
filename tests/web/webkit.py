# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
"""WebKitGTK's MiniBrowser driven by WebKitWebDriver over the W3C WebDriver protocol (HTTP on 127.0.0.1).

Debian's packages: webkit2gtk-driver (WebKitWebDriver) and libwebkit2gtk-4.1-0 (MiniBrowser, in the
library's folder); imagemagick's convert cuts regions out of screenshots. The browser is a real GTK window,
so it needs an X display: $DISPLAY (tests/e2e/xvfb.sh gives one); none is started here.

What classic WebDriver cannot give, measured with WebKitGTK 2.50 (it refuses a BiDi session):
- no console or exception log: `errori` holds what an `error`/`unhandledrejection` listener saw, added to
  each document when the driver first reads it (after naviga, ricarica, or any read of errori/richieste),
  so what a document throws before that, or after the last read when it goes away by itself, is lost;
- no network log: `richieste` holds each document's URL (its navigation timing entry) and the resources
  its resource timing lists (250 at most by default; what a worker loads is not there);
- no script before the page's own: preliminare fails;
- a touch pointer reaches the page as a mouse: tocca fails;
- the keys go to the page alone, not to MiniBrowser's window: F5 reaches the page as a key and does not
  reload it.
"""
import base64
import http.client
import json
import os
import shutil
import signal
import socket
import subprocess
import tempfile
import urllib.error
import urllib.request

from comune import Fallimento, attendi, ferma

MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"

# The keys premi knows, as WebDriver's key values (the main keyboard's Enter, not the keypad's).
TASTI = {
    "Enter": "\ue006", "Escape": "\ue00c", "Tab": "\ue004", "Space": "\ue00d",
    "ArrowLeft": "\ue012", "ArrowUp": "\ue013", "ArrowRight": "\ue014", "ArrowDown": "\ue015",
    "Backspace": "\ue003", "F5": "\ue035",
}
MAIUSCOLO = "\ue008"  # the left Shift

# Runs in the page: adds the error listeners to a document the first time it sees it, and gives what is
# new since the last call. A symbol keeps it apart from the page's own names.
_RACCOLTA = """
const chiave = Symbol.for('sidrella.webkit');
let stato = window[chiave];
const nuovo = !stato;
if (nuovo) {
    stato = window[chiave] = {errori: [], lette: 0};
    const testo = e => e instanceof Error ? `${e.name}: ${e.message}` : String(e);
    addEventListener('error', e => stato.errori.push(
        `${e.error !== undefined ? testo(e.error) : e.message} (${e.filename}:${e.lineno}:${e.colno})`));
    addEventListener('unhandledrejection', e => stato.errori.push('unhandled rejection: ' + testo(e.reason)));
}
const risorse = performance.getEntriesByType('resource').map(r => r.name);
if (risorse.length < stato.lette) stato.lette = 0;  // the page cleared its list
const nuove = risorse.slice(stato.lette);
stato.lette = risorse.length;
const navigazione = performance.getEntriesByType('navigation')[0];
return {documento: nuovo ? (navigazione ? navigazione.name : location.href) : null,
        risorse: nuove, errori: stato.errori.splice(0)};
"""

# The expression is written into the driver's script itself, not evaluated from a string: a page whose
# policy forbids code made from strings forbids eval to the driver too. Its value is awaited; an exception
# is caught here, so that its text comes back instead of the driver's generic one.
def _valuta(espressione):
    return f"""const fine = arguments[arguments.length - 1];
new Promise(risolvi => risolvi(({espressione}
))).then(
    valore => fine({{valore: valore === undefined ? null : valore}}),
    e => fine({{errore: e instanceof Error ? `${{e.name}}: ${{e.message}}` : String(e)}}));
"""


def _dimensioni_png(dati):
    if dati[:8] != b"\x89PNG\r\n\x1a\n":
        raise Fallimento("the screenshot is not a PNG")
    return int.from_bytes(dati[16:20], "big"), int.from_bytes(dati[20:24], "big")


class WebKit:
    """MiniBrowser with one window, whose page is larghezza x altezza CSS pixels."""

    nome = "webkit"

    def __init__(self, larghezza=1280, altezza=1024):
        self._processo = None
        self._sessione = None
        self._registro = None
        self._errori = []
        self._richieste = []
        if not os.environ.get("DISPLAY"):
            raise Fallimento("WebKitGTK's MiniBrowser needs an X display and $DISPLAY is not set "
                             "(run the test under tests/e2e/xvfb.sh)")
        driver = shutil.which(os.environ.get("WEBKITWEBDRIVER", "WebKitWebDriver"))
        browser = os.environ.get("MINIBROWSER", MINIBROWSER)
        if driver is None or not os.access(browser, os.X_OK):
            raise Fallimento("WebKitWebDriver or MiniBrowser is missing "
                             "(apt-get install webkit2gtk-driver libwebkit2gtk-4.1-0)")
        self._registro = tempfile.TemporaryFile()
        try:
            self._avvia(driver, browser)
            self.dimensioni(larghezza, altezza)
        except BaseException:
            self.chiudi()
            raise

    def _avvia(self, driver, browser):
        with socket.socket() as s:  # a free port: the driver only takes one given
            s.bind(("127.0.0.1", 0))
            porta = s.getsockname()[1]
        # A process group of its own: the browser and its web processes are ended with the driver.
        # GDK_BACKEND: X, even where a Wayland display is set too.
        self._processo = subprocess.Popen(
            [driver, f"--port={porta}", "--host=local"], stdin=subprocess.DEVNULL, stdout=self._registro,
            stderr=subprocess.STDOUT, process_group=0, env={**os.environ, "GDK_BACKEND": "x11"})
        self._base = f"http://127.0.0.1:{porta}"
        # The driver's own HTTP calls never go through a proxy of the environment.
        self._apri = urllib.request.build_opener(urllib.request.ProxyHandler({})).open

        def pronto():
            if self._processo.poll() is not None:
                raise Fallimento(f"WebKitWebDriver ended at start ({self._processo.returncode}): "
                                 + self._coda())
            try:
                return self._chiedi("GET", "/status", secondi=2).get("ready")
            except Fallimento:
                return None

        attendi("WebKitWebDriver to answer on its port", pronto, 20)
        capacita = {"webkitgtk:browserOptions": {"binary": browser, "args": ["--automation"]},
                    "proxy": {"proxyType": "direct"},
                    "timeouts": {"script": 60000, "pageLoad": 60000, "implicit": 0}}
        # A browser that cannot start leaves the driver waiting, without an answer.
        risposta = self._chiedi("POST", "/session", {"capabilities": {"alwaysMatch": capacita}}, 30)
        self._sessione = "/session/" + risposta["sessionId"]
        self.versione = risposta["capabilities"].get("browserVersion")

    def _coda(self):
        """The end of what the driver and the browser printed, for a failure's message."""
        self._registro.seek(0)
        return self._registro.read().decode(errors="replace")[-2000:]

    def _chiedi(self, metodo, percorso, corpo=None, secondi=30):
        """One WebDriver command; its value, or Fallimento saying what was asked and what went wrong."""
        dati = None if corpo is None else json.dumps(corpo).encode()
        richiesta = urllib.request.Request(self._base + percorso, data=dati, method=metodo,
                                           headers={"Content-Type": "application/json; charset=utf-8"})
        try:
            with self._apri(richiesta, timeout=secondi) as r:
                return json.load(r)["value"]
        except urllib.error.HTTPError as e:
            testo = e.read().decode(errors="replace")
            try:
                valore = json.loads(testo)["value"]
                testo = f"{valore['error']}: {valore['message']}"
            except (ValueError, KeyError, TypeError):
                pass
            raise Fallimento(f"WebDriver {metodo} {percorso}: {testo}") from None
        except (OSError, ValueError, http.client.HTTPException) as e:  # no answer in time, a cut answer
            stato = "has ended" if self._processo.poll() is not None else "is running"
            raise Fallimento(f"WebDriver {metodo} {percorso}: no answer in {secondi} s: {e} (WebKitWebDriver "
                             f"{stato}; it and the browser printed: {self._coda()})") from None

    def _comando(self, metodo, percorso, corpo=None, secondi=30):
        if self._sessione is None:
            raise Fallimento(f"WebDriver {metodo} {percorso}: the browser is closed")
        return self._chiedi(metodo, self._sessione + percorso, corpo, secondi)

    def _esegui(self, script, secondi=90):
        return self._comando("POST", "/execute/sync", {"script": script, "args": []}, secondi)

    def _raccogli(self, secondi=90):
        esito = self._esegui(_RACCOLTA, secondi)
        if esito["documento"]:
            self._richieste.append(esito["documento"])
        self._richieste.extend(esito["risorse"])
        self._errori.extend(esito["errori"])

    @property
    def errori(self):
        """Exceptions the page did not catch, as far as its listeners saw (see the module's note)."""
        if self._sessione is not None:
            self._raccogli()
        return self._errori

    @property
    def richieste(self):
        """The URLs of the documents and of the resources they loaded (see the module's note)."""
        if self._sessione is not None:
            self._raccogli()
        return self._richieste

    def naviga(self, indirizzo):
        self._raccogli()  # what the page that goes away still had
        self._comando("POST", "/url", {"url": indirizzo}, 90)
        self._raccogli()

    def ricarica(self):
        self._raccogli()
        self._comando("POST", "/refresh", {}, 90)
        self._raccogli()

    def valuta(self, espressione):
        """The value of a JavaScript expression in the page, awaited if it is a promise."""
        esito = self._comando("POST", "/execute/async", {"script": _valuta(espressione), "args": []}, 90)
        if "errore" in esito:
            raise Fallimento(f"{espressione}: {esito['errore']}")
        return esito["valore"]

    def _tasti(self, azioni):
        self._comando("POST", "/actions", {"actions": [{"type": "key", "id": "tastiera", "actions": azioni}]})

    def premi(self, chiave, maiuscolo=False):
        """One key pressed and released, with Shift held around it if maiuscolo."""
        if chiave not in TASTI:
            raise Fallimento(f"premi: no key {chiave!r}; the keys are {', '.join(TASTI)}")
        azioni = [{"type": "keyDown", "value": TASTI[chiave]}, {"type": "keyUp", "value": TASTI[chiave]}]
        if maiuscolo:
            azioni = [{"type": "keyDown", "value": MAIUSCOLO}, *azioni, {"type": "keyUp", "value": MAIUSCOLO}]
        self._tasti(azioni)

    def scrivi(self, testo):
        """Types testo one key at a time, each pressed and released."""
        azioni = []
        for c in testo:
            if "\ue000" <= c <= "\uf8ff":  # WebDriver's codes for named keys: premi is for those
                raise Fallimento(f"scrivi: {c!r} is not a character")
            azioni += [{"type": "keyDown", "value": c}, {"type": "keyUp", "value": c}]
        self._tasti(azioni)

    def _puntatore(self, tipo, x, y):
        self._comando("POST", "/actions", {"actions": [{
            "type": "pointer", "id": tipo, "parameters": {"pointerType": tipo},
            "actions": [{"type": "pointerMove", "origin": "viewport", "x": x, "y": y, "duration": 0},
                        {"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0}]}]})

    def clic(self, x, y):
        """The mouse moved to (x, y) of the viewport, then its left button pressed and released."""
        self._puntatore("mouse", x, y)

    def tocca(self, x, y):
        # Measured: the driver takes a touch pointer, but the page gets pointerType "mouse" and no touch
        # events; sending it would pass a click off as a tap.
        raise Fallimento("tocca: WebKitGTK's driver hands a touch pointer to the page as a mouse "
                         "(pointerType 'mouse', no touch events), so it cannot tap")

    def dimensioni(self, larghezza, altezza):
        """Sizes the window so that the page's viewport is larghezza x altezza CSS pixels."""
        def misura(quale, atteso):
            v = self._esegui("return [innerWidth, innerHeight, outerWidth, outerHeight]")
            return (v if v[quale] == atteso else None), v

        finestra = self._comando("POST", "/window/rect",
                                 {"x": 0, "y": 0, "width": larghezza, "height": altezza})
        # What the window adds around the page (MiniBrowser's toolbar, a window manager's frame),
        # once the page has seen the new size.
        atteso = [finestra["width"], finestra["height"]]
        v = attendi(f"the page to see its window at {atteso[0]}x{atteso[1]}",
                    lambda: misura(slice(2, 4), atteso), 10)
        bordo_x, bordo_y = v[2] - v[0], v[3] - v[1]
        if bordo_x or bordo_y:
            self._comando("POST", "/window/rect", {"x": 0, "y": 0, "width": larghezza + bordo_x,
                                                   "height": altezza + bordo_y})
        attendi(f"the page's viewport at {larghezza}x{altezza}",
                lambda: misura(slice(0, 2), [larghezza, altezza]), 10)

    def schermata(self, x=None, y=None, larghezza=None, altezza=None):
        """A PNG of the viewport, or of the region given in its CSS pixels."""
        png = base64.b64decode(self._comando("GET", "/screenshot", secondi=60))
        regione = (x, y, larghezza, altezza)
        if all(v is None for v in regione):
            return png
        if any(v is None for v in regione):
            raise Fallimento("schermata: a region needs x, y, larghezza and altezza")
        # WebDriver cannot clip: the whole viewport is cut, in its device pixels.
        w, h = _dimensioni_png(png)
        fattore = w / self._esegui("return innerWidth")
        x, y, larghezza, altezza = (round(v * fattore) for v in regione)
        if x < 0 or y < 0 or larghezza <= 0 or altezza <= 0 or x + larghezza > w or y + altezza > h:
            raise Fallimento(f"schermata: region {regione} is not inside the {w}x{h} viewport")
        ritaglio = subprocess.run(["convert", "png:-", "-crop", f"{larghezza}x{altezza}+{x}+{y}", "+repage",
                                   "png:-"], input=png, capture_output=True, timeout=60)
        if ritaglio.returncode != 0 or _dimensioni_png(ritaglio.stdout) != (larghezza, altezza):
            raise Fallimento(f"schermata: convert did not cut {larghezza}x{altezza}+{x}+{y}: "
                             f"{ritaglio.stderr.decode(errors='replace')}")
        return ritaglio.stdout

    def preliminare(self, sorgente):
        raise Fallimento("preliminare: WebKitWebDriver speaks classic WebDriver only (it refuses a BiDi "
                         "session), which cannot run a script in a document before the page's own")

    def _gruppo_vivo(self):
        """The live processes of the driver's group (zombies left to init do not count)."""
        vivi = []
        for voce in os.listdir("/proc"):
            if not voce.isdigit():
                continue
            try:
                with open(f"/proc/{voce}/stat") as f:
                    campi = f.read().rsplit(")", 1)[1].split()
            except OSError:
                continue
            if int(campi[2]) == self._processo.pid and campi[0] != "Z":
                vivi.append(int(voce))
        return vivi

    def _segnala(self, segnale):
        try:
            os.killpg(self._processo.pid, segnale)
        except ProcessLookupError:  # ended meanwhile
            pass

    def chiudi(self):
        """Ends the session, the browser and the driver; safe to call again."""
        try:
            if self._sessione is not None:
                try:
                    self._raccogli(10)
                except Fallimento:
                    pass  # a page that cannot answer any more has nothing left to tell
                try:
                    self._comando("DELETE", "", secondi=30)
                finally:
                    self._sessione = None
        finally:
            if self._processo is not None:
                ferma(self._processo)
                # The browser's processes, should any outlive the driver.
                if self._gruppo_vivo():
                    self._segnala(signal.SIGTERM)
                    try:
                        attendi("the browser's processes to end",
                                lambda: (not (vivi := self._gruppo_vivo()), vivi), 10)
                    except Fallimento:
                        self._segnala(signal.SIGKILL)
                self._processo = None
            if self._registro is not None and not self._registro.closed:
                self._registro.close()
