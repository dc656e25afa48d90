# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
"""Headless Firefox ESR driven over WebDriver BiDi, with no driver program in between.

Firefox gets a profile folder of its own, removed when it ends, whose user.js keeps the browser from
reaching out on its own (the machine has no network, and nothing must wait on it). Every command has a
deadline and, when it ends unmet, says what it waited for.
"""
import base64
import collections
import json
import math
import os
import pathlib
import re
import shutil
import signal
import subprocess
import tempfile
import threading

from comune import Canale, Fallimento, attendi, ferma

# Firefox's own background traffic, turned off: with no network each of these would only fail or stall.
_PREFERENZE = {
    "app.update.disabledForTesting": True,  # updates
    "app.normandy.enabled": False,  # studies and experiments
    "app.shield.optoutstudies.enabled": False,
    "services.settings.server": "data:,",  # remote settings (blocklists, experiments, search lists...)
    "datareporting.policy.dataSubmissionEnabled": False,  # telemetry
    "datareporting.healthreport.uploadEnabled": False,
    "toolkit.telemetry.server": "data:,",
    "network.captive-portal-service.enabled": False,  # connectivity probes
    "network.connectivity-service.enabled": False,
    "network.trr.mode": 5,  # no DNS over HTTPS
    "browser.safebrowsing.malware.enabled": False,  # safe browsing lists
    "browser.safebrowsing.phishing.enabled": False,
    "browser.safebrowsing.downloads.enabled": False,
    "media.gmp-manager.updateEnabled": False,  # media plugins (OpenH264, Widevine)
    "extensions.update.enabled": False,  # add-ons
    "extensions.getAddons.cache.enabled": False,
    "browser.search.update": False,  # search engine lists
    "browser.shell.checkDefaultBrowser": False,  # first-run and welcome pages
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.aboutwelcome.enabled": False,
    "startup.homepage_welcome_url": "",
    "browser.newtab.preload": False,  # the new-tab page's feeds
    "network.dns.disablePrefetch": True,  # no guessing ahead
    "network.http.speculative-parallel-limit": 0,
}

# Keys as WebDriver names them: the Unicode private-use values stand for the keys with no text.
# U+E006 is the main Enter key (code "Enter"); U+E007 would be the keypad's (code "NumpadEnter").
_TASTI = {
    "Enter": "\ue006", "Escape": "\ue00c", "Tab": "\ue004", "Space": " ", "Backspace": "\ue003",
    "ArrowDown": "\ue015", "ArrowUp": "\ue013", "ArrowLeft": "\ue012", "ArrowRight": "\ue014",
    "F5": "\ue035",
}
_MAIUSCOLO = "\ue008"
# Characters a US keyboard types with Shift held: a real keyboard reports shiftKey for them too.
_CON_MAIUSCOLO = set('~!@#$%^&*()_+{}|:"<>?')


def _con_maiuscolo(azioni):
    return [{"type": "keyDown", "value": _MAIUSCOLO}, *azioni, {"type": "keyUp", "value": _MAIUSCOLO}]


def _valore(remoto):
    """A value as WebDriver BiDi serialises it, made plain Python (what JSON would carry)."""
    tipo = remoto.get("type")
    valore = remoto.get("value")
    if tipo in ("undefined", "null"):
        return None
    if tipo in ("string", "boolean"):
        return valore
    if tipo == "number":
        speciali = {"NaN": math.nan, "Infinity": math.inf, "-Infinity": -math.inf, "-0": -0.0}
        return speciali.get(valore, valore) if isinstance(valore, str) else valore
    if tipo == "bigint":
        return int(valore)
    if tipo in ("array", "set"):
        return [_valore(v) for v in valore or []]
    if tipo in ("object", "map"):
        return {(k if isinstance(k, str) else json.dumps(_valore(k))): _valore(v) for k, v in valore or []}
    if tipo == "date":
        return valore
    # Nodes, windows, functions and the like have no plain value: an empty object, as JSON makes them.
    return {}


class Firefox:
    """A headless Firefox ESR and its one tab, reached over WebDriver BiDi.

    Keys and pointers are dispatched inside the page: focus that a page lets go to the browser's own
    toolbar (Shift+Tab off its first element, say) does not come back, not even with a click, though keys
    still reach the page; document.hasFocus() tells.
    """

    def __init__(self, larghezza=1280, altezza=1024, rapporto=1, visibile=False):
        """`visibile`: a browser window on the X display, as a blind user's browser is (Firefox opens its
        pages to assistive technology as soon as a screen reader runs), instead of a headless one."""
        self.errori = []  # exceptions the page did not catch, and its console's errors
        self.richieste = []  # the URLs the tab asked for, in order
        self._processo = None
        self._canale = None
        self._uscita = collections.deque(maxlen=40)  # the last lines Firefox wrote, for failures
        self._cache_aggirata = False
        self._profilo = tempfile.mkdtemp(prefix="sidrella-firefox-")
        try:
            with open(os.path.join(self._profilo, "user.js"), "w") as f:
                for nome, valore in _PREFERENZE.items():
                    f.write(f"user_pref({json.dumps(nome)}, {json.dumps(valore)});\n")
            # Firefox opened on a blank tab gives the keyboard to its address bar, and a page then never
            # has the focus (document.hasFocus() false, no focus events); opened on a page, pages have it.
            inizio = os.path.join(self._profilo, "inizio.html")
            with open(inizio, "w") as f:
                f.write("<!doctype html><title>inizio</title>\n")
            inizio = pathlib.Path(inizio).as_uri()
            self._processo = subprocess.Popen(
                [os.environ.get("FIREFOX", "firefox-esr"), *([] if visibile else ["--headless"]),
                 "--remote-debugging-port", "0",
                 "--profile", self._profilo, "-no-remote",
                 "--width", str(larghezza), "--height", str(altezza), inizio],
                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                # A release build heeds the profile's remote-settings server only with this set; and a browser
                # on a display opens itself to assistive technology where told that one runs.
                env={**os.environ, "MOZ_REMOTE_SETTINGS_DEVTOOLS": "1",
                     **({"GNOME_ACCESSIBILITY": "1"} if visibile else {})},
                start_new_session=True)  # its content processes share its group, to end them all
            threading.Thread(target=self._leggi_uscita, daemon=True).start()
            indirizzo = attendi("Firefox's WebDriver BiDi address on its stderr", self._indirizzo, 60)
            self._canale = Canale(indirizzo + "/session", self._evento, "Firefox", self._coda)
            self.invia("session.new", capabilities={})
            self._contesto = self.invia("browsingContext.getTree", maxDepth=0)["contexts"][0]["context"]
            attendi("the first page in Firefox's tab", lambda: self._pagina_iniziale(inizio), 30)
            attendi("the keyboard focus in Firefox's tab", lambda: self.valuta("document.hasFocus()"), 30)
            self.invia("session.subscribe", events=["log.entryAdded", "network.beforeRequestSent"],
                       contexts=[self._contesto])
            if not visibile:  # a window keeps the size it was given
                self.dimensioni(larghezza, altezza, rapporto)
        except BaseException:
            self.chiudi()
            raise

    # ---- the process and the connection -------------------------------------------------------------

    def _pagina_iniziale(self, inizio):
        albero = self.invia("browsingContext.getTree", root=self._contesto, maxDepth=0)
        indirizzo = albero["contexts"][0]["url"]
        return indirizzo == inizio and self.valuta("document.readyState") == "complete", indirizzo

    def _leggi_uscita(self):
        # Read all along: a full pipe would stall Firefox.
        for riga in self._processo.stderr:
            self._uscita.append(riga.decode(errors="replace").rstrip())

    def _indirizzo(self):
        for riga in list(self._uscita):
            trovato = re.search(r"WebDriver BiDi listening on (ws://\S+)", riga)
            if trovato:
                return trovato.group(1)
        if self._processo.poll() is not None:
            raise Fallimento(f"firefox ended at start ({self._processo.returncode}): " + self._coda())
        return None, self._coda()

    def _coda(self):
        return " | ".join(list(self._uscita)[-10:])

    def _evento(self, messaggio):
        if messaggio.get("type") != "event":
            return
        metodo, parametri = messaggio["method"], messaggio["params"]
        if metodo == "log.entryAdded" and parametri.get("level") == "error":
            testo = parametri.get("text") or ""
            cornici = (parametri.get("stackTrace") or {}).get("callFrames") or []
            if cornici:
                c = cornici[0]
                testo += f" (at {c['url']}:{c['lineNumber'] + 1}:{c['columnNumber'] + 1})"
            self.errori.append(testo)
        elif metodo == "network.beforeRequestSent":
            self.richieste.append(parametri["request"]["url"])

    def invia(self, metodo, secondi=60, **parametri):
        """Sends one command and returns its result; fails on an error answer or when none comes in time."""
        risposta = self._canale.invia(metodo, secondi, parametri)
        if risposta.get("type") == "error":
            raise Fallimento(f"{metodo}: {risposta.get('error')}: {risposta.get('message')}")
        return risposta.get("result", {})

    # ---- the page -----------------------------------------------------------------------------------

    def _cache(self, comportamento):
        if self._cache_aggirata != (comportamento == "bypass"):
            self.invia("network.setCacheBehavior", cacheBehavior=comportamento, contexts=[self._contesto])
            self._cache_aggirata = comportamento == "bypass"

    def naviga(self, indirizzo):
        """Loads `indirizzo` in the tab; returns once its document is parsed (its own scripts have run)."""
        self._cache("default")
        self.invia("browsingContext.navigate", context=self._contesto, url=indirizzo, wait="interactive")

    def ricarica(self):
        """Loads the page anew, none of it from the cache."""
        # Firefox's reload takes no ignoreCache; the cache is bypassed instead for all the reloaded page
        # asks for, until the next navigation, as the browser's own hard reload does.
        self._cache("bypass")
        self.invia("browsingContext.reload", context=self._contesto, wait="interactive")

    def valuta(self, espressione):
        """The value of a JavaScript expression in the page (awaited if it is a promise)."""
        esito = self.invia("script.evaluate", expression=espressione, target={"context": self._contesto},
                           awaitPromise=True, resultOwnership="none")
        if esito.get("type") == "exception":
            raise Fallimento(f"{espressione}: {esito['exceptionDetails'].get('text')}")
        return _valore(esito["result"])

    def preliminare(self, sorgente):
        """Runs `sorgente` in every document the tab loads from now on, before the page's own scripts."""
        # Evaluated as a script of its own, as a page's would be: its top-level declarations are global.
        funzione = f"() => {{ (0, eval)({json.dumps(sorgente)}); }}"
        self.invia("script.addPreloadScript", functionDeclaration=funzione, contexts=[self._contesto])

    def dimensioni(self, larghezza, altezza, rapporto=1):
        """A viewport of `larghezza` x `altezza` CSS pixels at `rapporto` device pixels each."""
        self.invia("browsingContext.setViewport", context=self._contesto,
                   viewport={"width": larghezza, "height": altezza}, devicePixelRatio=rapporto)

    def schermata(self, x=None, y=None, larghezza=None, altezza=None):
        """PNG bytes of the viewport, or of the region given in CSS pixels (at the devicePixelRatio)."""
        parametri = dict(context=self._contesto, origin="viewport", format={"type": "image/png"})
        regione = (x, y, larghezza, altezza)
        if any(v is not None for v in regione):
            if any(v is None for v in regione):
                raise ValueError("a region needs x, y, larghezza and altezza")
            parametri["clip"] = {"type": "box", "x": x, "y": y, "width": larghezza, "height": altezza}
        return base64.b64decode(self.invia("browsingContext.captureScreenshot", **parametri)["data"])

    # ---- real input ---------------------------------------------------------------------------------

    def _azioni(self, *sorgenti):
        self.invia("input.performActions", context=self._contesto, actions=list(sorgenti))

    def _tastiera(self, azioni):
        self._azioni({"type": "key", "id": "tastiera", "actions": azioni})

    def premi(self, chiave, maiuscolo=False):
        """One key pressed and released, Shift held around it if `maiuscolo`."""
        if chiave not in _TASTI:
            raise ValueError(f"no such key here: {chiave!r}")
        valore = _TASTI[chiave]
        azioni = [{"type": "keyDown", "value": valore}, {"type": "keyUp", "value": valore}]
        self._tastiera(_con_maiuscolo(azioni) if maiuscolo else azioni)

    def scrivi(self, testo):
        """Types `testo` key by key, Shift held for capitals and shifted signs as a keyboard does."""
        azioni = []
        for c in testo:
            tasto = [{"type": "keyDown", "value": c}, {"type": "keyUp", "value": c}]
            # Left alone, WebDriver types a capital with shiftKey false, as no keyboard does.
            azioni += _con_maiuscolo(tasto) if c != c.lower() or c in _CON_MAIUSCOLO else tasto
        if azioni:
            self._tastiera(azioni)

    def clic(self, x, y):
        """The mouse moved to (x, y) of the viewport, then its left button pressed and released there."""
        self._azioni({"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"}, "actions": [
            {"type": "pointerMove", "x": x, "y": y, "origin": "viewport"},
            {"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0}]})

    def tocca(self, x, y):
        """A finger put down at (x, y) of the viewport and lifted."""
        self._azioni({"type": "pointer", "id": "dito", "parameters": {"pointerType": "touch"}, "actions": [
            {"type": "pointerMove", "x": x, "y": y, "origin": "viewport"},
            {"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0}]})

    # ---- the end ------------------------------------------------------------------------------------

    def chiudi(self):
        """Ends the browser and removes its profile; a second call does nothing more."""
        try:
            chiesto = False
            if self._canale is not None:
                try:
                    self.invia("browser.close", secondi=10)
                    chiesto = True
                except Exception:
                    pass  # it is stopped below all the same
                self._canale.chiudi()
                self._canale = None
            if self._processo is not None:
                try:
                    self._processo.wait(20 if chiesto else 0)
                except subprocess.TimeoutExpired:
                    ferma(self._processo)
                try:  # content processes it left behind
                    os.killpg(self._processo.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                self._processo = None
        finally:
            shutil.rmtree(self._profilo, ignore_errors=True)
