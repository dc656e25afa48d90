# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
"""Headless Chromium driven over its DevTools protocol, and a static server for the page.

Everything the web tests start is stopped when they end: the server on 127.0.0.1 (a port of its own) and
Chromium, with a profile folder of its own that is removed afterwards. Every wait has a deadline and, when
it ends unmet, says what it waited for and what it last saw.
"""
import base64
import collections
import functools
import http.server
import json
import os
import queue
import shutil
import socketserver
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

from comune import Canale, Fallimento, attendi, ferma  # noqa: F401 (the tests take the first two from here)


class _Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def handle_error(self, request, client_address):
        # A browser that goes away (a reload, the end of a test) drops what it no longer needs.
        if not isinstance(sys.exc_info()[1], (ConnectionError, BrokenPipeError)):
            super().handle_error(request, client_address)


class Sito:
    """The page's folder on a static server at http://127.0.0.1:PORT/, with a log of what was asked.
    `codifiche`: the encodings ("br", "gzip"), by preference, whose precompressed copy beside a file
    (FILE.br, FILE.gz) is served in its place to a browser that accepts the encoding, as nginx's
    brotli_static and gzip_static do; `trasferiti` counts the bytes of the bodies sent, and
    `trasferiti_prima(istante)` those sent for the requests that came before a moment (seconds since the
    epoch)."""

    def __init__(self, cartella, codifiche=()):
        richieste = self.richieste = []
        sito = self
        self.cartella = cartella
        self.trasferiti = 0
        self.invii = []  # (when the request came, bytes sent for it)
        self.arrivate = []  # every request's path, as it comes (before it is answered)
        # What a test makes of the files under a folder ("facce/"): answered only once the event is set,
        # or not found.
        self.trattenute, self.rilascio = None, threading.Event()
        self.negate = None
        conto = threading.Lock()

        class Gestore(http.server.SimpleHTTPRequestHandler):
            extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                              ".wasm": "application/wasm", ".js": "text/javascript"}

            def log_message(self, *_):
                richieste.append(self.path)

            def send_head(self):
                self.arrivo = time.time()
                richiesto = self.path.split("?")[0].lstrip("/")
                sito.arrivate.append(richiesto)
                if sito.trattenute and richiesto.startswith(sito.trattenute):
                    sito.rilascio.wait(120)
                if sito.negate and richiesto.startswith(sito.negate):
                    self.send_error(404)
                    return None
                percorso = self.translate_path(self.path)
                if os.path.isdir(percorso):
                    percorso = os.path.join(percorso, "index.html")
                accettate = self.headers.get("Accept-Encoding", "")
                for codifica in codifiche:
                    estensione = {"br": ".br", "gzip": ".gz"}[codifica]
                    if codifica not in accettate or not os.path.isfile(percorso + estensione):
                        continue
                    f = open(percorso + estensione, "rb")
                    self.send_response(200)
                    self.send_header("Content-Type", self.guess_type(percorso))
                    self.send_header("Content-Encoding", codifica)
                    self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
                    self.send_header("Vary", "Accept-Encoding")
                    self.end_headers()
                    return f
                return super().send_head()

            def copyfile(self, sorgente, destinazione):
                inizio = sorgente.tell()
                super().copyfile(sorgente, destinazione)
                with conto:
                    sito.trasferiti += sorgente.tell() - inizio
                    sito.invii.append((self.arrivo, sorgente.tell() - inizio))

        self._server = _Server(("127.0.0.1", 0), functools.partial(Gestore, directory=cartella))
        self.indirizzo = f"http://127.0.0.1:{self._server.server_address[1]}/"
        self._filo = threading.Thread(target=self._server.serve_forever, daemon=True)
        self._filo.start()

    def trasferiti_prima(self, istante):
        return sum(n for arrivo, n in self.invii if arrivo < istante)

    def chiudi(self):
        self._server.shutdown()
        self._server.server_close()


# Keys by their DOM name: the code of the key and the Windows key code that Chromium's events carry, and the
# text a press types.
_TASTI = {
    "Enter": ("Enter", 13, "\r"),
    "Escape": ("Escape", 27, None),
    "Tab": ("Tab", 9, None),
    "Space": ("Space", 32, " "),
    "ArrowDown": ("ArrowDown", 40, None),
    "ArrowUp": ("ArrowUp", 38, None),
    "ArrowLeft": ("ArrowLeft", 37, None),
    "ArrowRight": ("ArrowRight", 39, None),
    "Backspace": ("Backspace", 8, None),
    "F5": ("F5", 116, None),
}
_MAIUSCOLO = 8  # the Shift modifier's bit in Input.dispatchKeyEvent


class Chromium:
    """A headless Chromium and one page of it, reached over the DevTools protocol.

    The same calls as the other engines' drivers (firefox.py, webkit.py): naviga, ricarica, valuta, premi,
    scrivi, clic, tocca, dimensioni, schermata, preliminare, chiudi; `errori` and `richieste` as the page
    met them. `mobile` emulates a phone's or tablet's screen (its viewport, its density `rapporto`), and
    `tocco` its touch screen."""

    nome = "chromium"

    def __init__(self, larghezza=1280, altezza=1024, argomenti=(), rapporto=1, mobile=False, tocco=False,
                 visibile=False):
        """`visibile`: a browser window on the X display, with the page open to assistive technology, as a
        blind user's browser is, instead of a headless one."""
        self._profilo = tempfile.mkdtemp(prefix="sidrella-chromium-")
        self._processo = None
        self._canale = None
        self._uscita = collections.deque(maxlen=40)  # the last lines Chromium wrote, for failures
        self.errori = []  # exceptions the page did not catch
        self.richieste = []  # every address the page asked for
        try:
            self._avvia(larghezza, altezza, argomenti, rapporto, mobile, tocco, visibile)
        except BaseException:
            self.chiudi()  # a browser that did not start leaves neither a process nor its profile
            raise

    def _avvia(self, larghezza, altezza, argomenti, rapporto, mobile, tocco, visibile):
        modo = ["--headless"]
        if visibile:
            # --test-type: no bar across the page warning of --no-sandbox, which a screen reader would read.
            modo = ["--force-renderer-accessibility", "--window-position=0,0", "--test-type"]
            # A page in Italian in a browser in English would have the browser offer, aloud, to translate it.
            os.makedirs(os.path.join(self._profilo, "Default"))
            with open(os.path.join(self._profilo, "Default", "Preferences"), "w") as f:
                json.dump({"translate": {"enabled": False}}, f)
        self._processo = subprocess.Popen(
            [os.environ.get("CHROMIUM", "chromium"), *modo, "--no-sandbox", "--disable-gpu",
             "--no-first-run", "--no-default-browser-check", "--disable-background-networking",
             "--disable-component-update", "--disable-sync", "--disable-quic", "--disable-extensions",
             "--remote-debugging-port=0", f"--user-data-dir={self._profilo}",
             f"--window-size={larghezza},{altezza}", *argomenti, "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
            # Chromium opens itself to assistive technology only where told that one runs.
            env={**os.environ, "ACCESSIBILITY_ENABLED": "1"} if visibile else None)
        # Read all along: a full pipe would stall the browser.
        threading.Thread(target=self._leggi_uscita, daemon=True).start()
        porta = self._file_porta()
        self._eventi = queue.Queue()
        with urllib.request.urlopen(f"http://127.0.0.1:{porta}/json/list", timeout=30) as risposta:
            bersagli = json.load(risposta)
        pagina = next(b for b in bersagli if b["type"] == "page")
        self._canale = Canale(pagina["webSocketDebuggerUrl"], self._evento, "Chromium")
        for dominio in ("Page", "Runtime", "Network", "Accessibility", "DOM"):
            self.invia(f"{dominio}.enable")
        self._mobile = mobile
        if not visibile:  # a window keeps the size it was given
            self.dimensioni(larghezza, altezza, rapporto)
        if tocco:
            self.invia("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    def _leggi_uscita(self):
        for riga in self._processo.stderr:
            self._uscita.append(riga.decode(errors="replace").rstrip())

    def _file_porta(self):
        percorso = os.path.join(self._profilo, "DevToolsActivePort")

        def pronta():
            if self._processo.poll() is not None:
                raise Fallimento("chromium ended at start: " + " | ".join(self._uscita))
            try:
                with open(percorso) as f:
                    righe = f.read().split("\n")
                return righe[0] if len(righe) > 1 and righe[0] else None
            except FileNotFoundError:
                return None

        return attendi("chromium's DevTools port", pronta, 30)

    def _evento(self, messaggio):
        if messaggio["method"] == "Runtime.exceptionThrown":
            self.errori.append(str(messaggio["params"]["exceptionDetails"]))
        elif messaggio["method"] == "Network.requestWillBeSent":
            self.richieste.append(messaggio["params"]["request"]["url"])
        self._eventi.put(messaggio)

    def invia(self, metodo, secondi=60, **parametri):
        """Sends one command and returns its result; fails on a protocol error."""
        risposta = self._canale.invia(metodo, secondi, parametri)
        if "error" in risposta:
            raise Fallimento(f"{metodo}: {risposta['error']}")
        return risposta.get("result", {})

    def eventi(self):
        """The events received since the last call."""
        ricevuti = []
        while True:
            try:
                ricevuti.append(self._eventi.get_nowait())
            except queue.Empty:
                return ricevuti

    def valuta(self, espressione):
        """The value of a JavaScript expression in the page (awaited if it is a promise)."""
        esito = self.invia("Runtime.evaluate", expression=espressione, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in esito:
            raise Fallimento(f"{espressione}: {esito['exceptionDetails']}")
        return esito["result"].get("value")

    # ---- the calls every engine's driver answers ----------------------------------------------------

    def naviga(self, indirizzo):
        self.invia("Page.navigate", url=indirizzo)

    def ricarica(self):
        self.invia("Page.reload", ignoreCache=True)

    def premi(self, chiave, maiuscolo=False):
        """One key pressed and released, Shift held around it if `maiuscolo`."""
        codice, vk, testo = _TASTI[chiave]
        modificatori = _MAIUSCOLO if maiuscolo else 0
        if maiuscolo:
            self.invia("Input.dispatchKeyEvent", type="rawKeyDown", key="Shift", code="ShiftLeft",
                       windowsVirtualKeyCode=16, modifiers=modificatori)
        giu = dict(type="keyDown" if testo else "rawKeyDown", key=chiave if chiave != "Space" else " ",
                   code=codice, windowsVirtualKeyCode=vk, nativeVirtualKeyCode=vk, modifiers=modificatori)
        if testo:
            giu["text"] = testo
        self.invia("Input.dispatchKeyEvent", **giu)
        self.invia("Input.dispatchKeyEvent", **{**giu, "type": "keyUp", "text": ""})
        if maiuscolo:
            self.invia("Input.dispatchKeyEvent", type="keyUp", key="Shift", code="ShiftLeft",
                       windowsVirtualKeyCode=16)

    def scrivi(self, testo):
        """Types `testo` key by key, as a keyboard with a key for each of its characters."""
        for c in testo:
            codice = f"Key{c.upper()}" if c.isascii() and c.isalpha() else ""
            vk = ord(c.upper()) if c.isascii() and c.isalnum() else 0
            self.invia("Input.dispatchKeyEvent", type="keyDown", key=c, code=codice, text=c,
                       windowsVirtualKeyCode=vk, nativeVirtualKeyCode=vk)
            self.invia("Input.dispatchKeyEvent", type="keyUp", key=c, code=codice,
                       windowsVirtualKeyCode=vk, nativeVirtualKeyCode=vk)

    def clic(self, x, y):
        """A left click at (x, y) of the page, the pointer moved there first."""
        self.invia("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
        for tipo in ("mousePressed", "mouseReleased"):
            self.invia("Input.dispatchMouseEvent", type=tipo, x=x, y=y, button="left", clickCount=1)

    def tocca(self, x, y):
        """A finger's tap at (x, y) of the page."""
        self.invia("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        self.invia("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def dimensioni(self, larghezza, altezza, rapporto=1):
        """The page's size in CSS pixels and its device pixel ratio, as a screen of that size gives them."""
        orientamento = ({"type": "portraitPrimary", "angle": 0} if altezza >= larghezza
                        else {"type": "landscapePrimary", "angle": 90})
        self.invia("Emulation.setDeviceMetricsOverride", width=larghezza, height=altezza,
                   deviceScaleFactor=rapporto, mobile=self._mobile, screenWidth=larghezza,
                   screenHeight=altezza, screenOrientation=orientamento)

    def schermata(self, x=None, y=None, larghezza=None, altezza=None):
        """A PNG of the page, or of a part of it, at the screen's density."""
        parametri = {"format": "png"}
        if x is not None:
            parametri["clip"] = dict(x=x, y=y, width=larghezza, height=altezza, scale=1)
        return base64.b64decode(self.invia("Page.captureScreenshot", **parametri)["data"])

    def strati(self):
        """The layers the page is composited from that draw something, as [reasons, element, width, height]
        (Chromium only): each is pixels the browser keeps for the page."""
        self.eventi()
        self.invia("LayerTree.enable")
        try:
            # Told of the layers as they change: a change of nothing on screen (an element that needs a layer
            # of its own, there for a moment) brings the news.
            self.valuta("""{ const d = document.createElement('div');
                d.style.cssText = 'position: absolute; width: 1px; height: 1px; will-change: transform';
                document.body.append(d); requestAnimationFrame(() => requestAnimationFrame(() => d.remove())); }""")

            arrivati = []

            def ultimi():
                arrivati.extend(m["params"]["layers"] for m in self.eventi()
                                if m["method"] == "LayerTree.layerTreeDidChange" and "layers" in m["params"])
                return (arrivati and arrivati[-1]), "no news of the layers"

            strati = attendi("the page's layers", ultimi, 20)
            self.invia("DOM.getDocument", depth=-1, pierce=True)
            esito = []
            for s in strati:
                if not s.get("drawsContent") or s["width"] * s["height"] == 0:
                    continue
                perche = self.invia("LayerTree.compositingReasons", layerId=s["layerId"])
                elemento = (self.invia("DOM.describeNode", backendNodeId=s["backendNodeId"])["node"]["nodeName"]
                            if s.get("backendNodeId") else None)
                esito.append([perche.get("compositingReasonIds", []), elemento, s["width"], s["height"]])
            return esito
        finally:
            self.invia("LayerTree.disable")

    def preliminare(self, sorgente):
        """Script run in every document the page loads from now on, before the page's own."""
        self.invia("Page.addScriptToEvaluateOnNewDocument", source=sorgente)

    def chiudi(self):
        """Ends the browser and removes its profile; safe to call twice."""
        try:
            if self._canale is not None:
                self._canale.chiudi()
        finally:
            ferma(self._processo)
            shutil.rmtree(self._profilo, ignore_errors=True)
