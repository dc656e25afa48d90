# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
"""Headless Chromium driven over its DevTools protocol, and a static server for the page.

Everything the web tests start is stopped when they end: the server on 127.0.0.1 (a port of its own) and
Chromium, with a profile folder of its own that is removed afterwards. Every wait has a deadline and, when
it ends unmet, says what it waited for and what it last saw.
"""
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

import websocket


class Fallimento(Exception):
    """A check that did not hold: the test fails with its message."""


def attendi(descrizione, condizione, secondi=20, passo=0.05):
    """Calls `condizione` until it returns something true, and returns that; fails after `secondi`.

    `condizione` may return (value, seen): value decides, seen is what a failure tells."""
    limite = time.monotonic() + secondi
    visto = None
    while True:
        esito = condizione()
        if isinstance(esito, tuple):
            esito, visto = esito
        else:
            visto = esito
        if esito:
            return esito
        if time.monotonic() > limite:
            raise Fallimento(f"waited {secondi} s for {descrizione}; last seen: {visto!r}")
        time.sleep(passo)


class _Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def handle_error(self, request, client_address):
        # A browser that goes away (a reload, the end of a test) drops what it no longer needs.
        if not isinstance(sys.exc_info()[1], (ConnectionError, BrokenPipeError)):
            super().handle_error(request, client_address)


class Sito:
    """The page's folder on a static server at http://127.0.0.1:PORT/, with a log of what was asked."""

    def __init__(self, cartella):
        richieste = self.richieste = []

        class Gestore(http.server.SimpleHTTPRequestHandler):
            extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                              ".wasm": "application/wasm", ".js": "text/javascript"}

            def log_message(self, *_):
                richieste.append(self.path)

        self._server = _Server(("127.0.0.1", 0), functools.partial(Gestore, directory=cartella))
        self.indirizzo = f"http://127.0.0.1:{self._server.server_address[1]}/"
        self._filo = threading.Thread(target=self._server.serve_forever, daemon=True)
        self._filo.start()

    def chiudi(self):
        self._server.shutdown()
        self._server.server_close()


class Chromium:
    """A headless Chromium and one page of it, reached over the DevTools protocol."""

    def __init__(self, larghezza=1280, altezza=1024, argomenti=()):
        self._profilo = tempfile.mkdtemp(prefix="sidrella-chromium-")
        self._processo = subprocess.Popen(
            [os.environ.get("CHROMIUM", "chromium"), "--headless", "--no-sandbox", "--disable-gpu",
             "--no-first-run", "--no-default-browser-check", "--disable-background-networking",
             "--disable-component-update", "--disable-sync", "--disable-quic", "--disable-extensions",
             "--remote-debugging-port=0", f"--user-data-dir={self._profilo}",
             f"--window-size={larghezza},{altezza}", *argomenti, "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        porta = self._file_porta()
        self._eventi = queue.Queue()
        self._risposte = {}
        self._id = 0
        self._condizione = threading.Condition()
        with urllib.request.urlopen(f"http://127.0.0.1:{porta}/json/list", timeout=30) as risposta:
            bersagli = json.load(risposta)
        pagina = next(b for b in bersagli if b["type"] == "page")
        self._ws = websocket.create_connection(pagina["webSocketDebuggerUrl"], timeout=60,
                                               suppress_origin=True)
        self._lettore = threading.Thread(target=self._leggi, daemon=True)
        self._lettore.start()
        self.errori = []  # exceptions the page did not catch, and its console's errors
        for dominio in ("Page", "Runtime", "Network", "Accessibility", "DOM"):
            self.invia(f"{dominio}.enable")
        self.invia("Emulation.setDeviceMetricsOverride", width=larghezza, height=altezza,
                   deviceScaleFactor=1, mobile=False)

    def _file_porta(self):
        percorso = os.path.join(self._profilo, "DevToolsActivePort")

        def pronta():
            if self._processo.poll() is not None:
                raise Fallimento("chromium ended at start: " + self._processo.stderr.read().decode()[-2000:])
            try:
                with open(percorso) as f:
                    righe = f.read().split("\n")
                return righe[0] if len(righe) > 1 and righe[0] else None
            except FileNotFoundError:
                return None

        return attendi("chromium's DevTools port", pronta, 30)

    def _leggi(self):
        while True:
            try:
                messaggio = json.loads(self._ws.recv())
            except Exception:  # the connection closed: the browser is ending
                return
            if "id" in messaggio:
                with self._condizione:
                    self._risposte[messaggio["id"]] = messaggio
                    self._condizione.notify_all()
            else:
                if messaggio["method"] == "Runtime.exceptionThrown":
                    self.errori.append(messaggio["params"]["exceptionDetails"])
                self._eventi.put(messaggio)

    def invia(self, metodo, secondi=60, **parametri):
        """Sends one command and returns its result; fails on a protocol error."""
        with self._condizione:
            self._id += 1
            numero = self._id
        self._ws.send(json.dumps({"id": numero, "method": metodo, "params": parametri}))
        with self._condizione:
            if not self._condizione.wait_for(lambda: numero in self._risposte, secondi):
                raise Fallimento(f"no answer to {metodo} in {secondi} s")
            risposta = self._risposte.pop(numero)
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

    def chiudi(self):
        try:
            self._ws.close()
        finally:
            self._processo.terminate()
            try:
                self._processo.wait(10)
            except subprocess.TimeoutExpired:
                self._processo.kill()
                self._processo.wait()
            shutil.rmtree(self._profilo, ignore_errors=True)
