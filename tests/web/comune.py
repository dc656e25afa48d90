# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
"""What every browser driver of the web tests shares: the failure they raise, the wait with a deadline, the
JSON command channel over a WebSocket that Chromium's DevTools protocol and WebDriver BiDi both are, and
the end of a browser's process.
"""
import json
import subprocess
import threading
import time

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


def ferma(processo, secondi=10):
    """Ends a process: asked to, then killed if it has not ended within `secondi`."""
    if processo is None or processo.poll() is not None:
        return
    processo.terminate()
    try:
        processo.wait(secondi)
    except subprocess.TimeoutExpired:
        processo.kill()
        processo.wait()


class Canale:
    """Commands with numbered answers and events in between, as JSON over a WebSocket.

    `evento(messaggio)` is called, on the reader's thread, for every message that answers no command.
    `nome` names the browser in failures, `coda()` tells what it last said."""

    def __init__(self, indirizzo, evento, nome, coda=lambda: ""):
        self._ws = websocket.create_connection(indirizzo, timeout=60, suppress_origin=True)
        # The reader waits for as long as the browser says nothing; each command has its own deadline.
        self._ws.settimeout(None)
        self._evento = evento
        self._nome = nome
        self._coda = coda
        self._risposte = {}
        self._id = 0
        self._chiuso = False
        self._condizione = threading.Condition()
        threading.Thread(target=self._leggi, daemon=True).start()

    def _leggi(self):
        while True:
            try:
                messaggio = json.loads(self._ws.recv())
            except Exception:  # the connection closed: the browser is ending
                break
            if "id" in messaggio:
                with self._condizione:
                    self._risposte[messaggio["id"]] = messaggio
                    self._condizione.notify_all()
            else:
                self._evento(messaggio)
        with self._condizione:
            self._chiuso = True
            self._condizione.notify_all()

    def invia(self, metodo, secondi, parametri):
        """Sends one command and returns the whole answer; fails when none comes in time."""
        with self._condizione:
            self._id += 1
            numero = self._id
        try:
            self._ws.send(json.dumps({"id": numero, "method": metodo, "params": parametri}))
        except Exception as errore:
            raise Fallimento(f"{metodo} not sent to {self._nome} ({errore}): {self._coda()}")
        with self._condizione:
            if not self._condizione.wait_for(lambda: numero in self._risposte or self._chiuso, secondi):
                raise Fallimento(f"waited {secondi} s for {self._nome}'s answer to {metodo}")
            if numero not in self._risposte:
                raise Fallimento(f"{self._nome} closed the connection while {metodo} waited: {self._coda()}")
            return self._risposte.pop(numero)

    def chiudi(self):
        """Closes the connection, which also ends the reader."""
        try:
            self._ws.abort()
            self._ws.shutdown()
        except Exception:
            pass  # already closed by the other side
