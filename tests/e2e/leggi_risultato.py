#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the result window of a running program through the AT-SPI tree, as a screen reader reaches it.

Prints one line per label of the window, in the window's accessible order: `points=`, `tempo=` and
`commento=` for the score, the seconds and the comment, `etichetta=` for every other label. The score and
the seconds are found by the labels they are labelled by, the comment as the window's last text, so a
wrong tie in the tree shows up as a missing line. Exits 1 when the window does not appear within the wait.
Needs DBUS_SESSION_BUS_ADDRESS of the bus the program talks to (comune_x11.sh: avvia_bus_accessibilita).
Usage: leggi_risultato.py [seconds to wait, default 10]
"""
import sys
import time

import pyatspi

TITOLO = "Sidrella di Astronomia - Risultati"
VALORI = {"Punteggio ottenuto:": "points", "Tempo impiegato:": "tempo"}


def finestra_risultato():
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "sidrella":
            continue
        for f in app:
            if f is not None and f.name == TITOLO and f.getState().contains(pyatspi.STATE_SHOWING):
                return f
    return None


def etichette(finestra):
    return [c for c in finestra if c.getRole() == pyatspi.ROLE_LABEL]


def etichettato_da(oggetto):
    for r in oggetto.getRelationSet():
        if r.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return [r.getTarget(i).name for i in range(r.getNTargets())]
    return []


def leggi(finestra):
    righe = []
    testi = etichette(finestra)
    for i, e in enumerate(testi):
        chiave = "etichetta"
        for nome in etichettato_da(e):
            chiave = VALORI.get(nome, chiave)
        if i == len(testi) - 1:
            chiave = "commento"
        righe.append(f"{chiave}={e.name}")
    return righe


def main():
    attesa = float(sys.argv[1]) if len(sys.argv) > 1 else 10.0
    limite = time.monotonic() + attesa
    while True:
        f = finestra_risultato()
        if f is not None:
            print("\n".join(leggi(f)))
            return 0
        if time.monotonic() > limite:
            print(f"leggi_risultato: no window '{TITOLO}' on the accessibility bus", file=sys.stderr)
            return 1
        time.sleep(0.1)


if __name__ == "__main__":
    sys.exit(main())
