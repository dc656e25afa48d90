#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
"""Screenshots of every window of the page, as a user meets them, under the browser's light and dark
colour schemes: the welcome box, the name entry and its validation box, the rules, the twenty questions
(each with its right answer chosen) and the result.

Usage: fotografie_web.py PAGE_FOLDER POSTI_JS OUTPUT_FOLDER   (make screenshots-web)
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
from pagina import Pagina  # noqa: E402
from partita_web import BOX_DATI, DATI, INIZIO, RISULTATO, Partita, titolo_domanda  # noqa: E402


def fotografa(cartella, posti, uscita, schema):
    os.makedirs(uscita, exist_ok=True)
    with Pagina(cartella) as p:
        p.browser.invia("Emulation.setEmulatedMedia",
                        features=[{"name": "prefers-color-scheme", "value": schema}])
        partita = Partita(p, posti)
        def foto(nome):
            p.dipinta()
            p.schermata(os.path.join(uscita, f"{nome}.png"))

        partita.apri()
        foto("benvenuto")
        partita.ai_nomi()
        foto("dati_personali")
        p.tasto("Tab")
        p.tasto("Tab")
        p.tasto("Return")  # "OK !" with the names empty
        p.attendi_finestra(BOX_DATI)
        foto("box_dati")
        p.tasto("Escape")
        p.attendi_finestra(DATI)
        p.tasto("Tab")
        p.tasto("Tab")
        p.scrivi("Mario")
        p.tasto("Return")
        p.scrivi("Rossi")
        p.tasto("Return")
        p.tasto("space")
        p.attendi_finestra(INIZIO)
        foto("inizio")
        p.tasto("space")
        for n, rx, ry, ox, oy in partita.posti:
            f = p.attendi_finestra(titolo_domanda(n))
            p.clic_in(f, rx, ry)
            foto(f"domanda{n}")
            p.clic_in(f, ox, oy)
        p.attendi_finestra(RISULTATO)
        foto("risultato")


def main():
    cartella, posti, uscita = sys.argv[1:4]
    for schema in ("light", "dark"):
        fotografa(cartella, posti, os.path.join(uscita, "chiaro" if schema == "light" else "scuro"), schema)
    print(f"screenshots in {uscita}")


if __name__ == "__main__":
    main()
