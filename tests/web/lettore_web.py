#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole run of the page as a blind user takes it: real keys only, checked against what Chromium's
accessibility tree tells a screen reader (Accessibility.getFullAXTree).

Each window must be there as a dialog, an alert or a region named by its caption, with its texts; the
rules, question and result windows described by their text; a question's answers a radio group named by
the question, each answer with its name and its place ("2 di 4"); and after every key the focus, as the
browser tells it, must be on the control that really has it. One answer is chosen, and must then be the
only one checked and not greyed. The result's score, read from the tree, must be the one on the screen.
Usage: lettore_web.py PAGE_FOLDER POSTI_JS
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pagina import Fallimento, Pagina, attendi  # noqa: E402
from partita_web import BENVENUTO, DATI, INIZIO, RISULTATO, Partita, titolo_domanda, verifica  # noqa: E402

REGOLE = ("Il sidrella di Astronomia teorico-pratica comprende 20 domande di vario tipo a scelta multipla "
          "con assegnazione di un punteggio finale.")


class Lettore:
    def __init__(self, p):
        self.p = p

    def fuoco(self, ruolo, nome, dove):
        """Waits until the focus, as the browser tells it, is on the control `ruolo` named `nome`."""
        def giusto():
            f = self.p.fuoco_nel_lettore()
            return (f if f and f[0] == ruolo and f[1] == nome else None), f

        return attendi(f"the focus on {ruolo} {nome!r} ({dove})", giusto)

    def fuoco_altrove(self, da, dove):
        """Tab, then waits until the focus has left the control `da` (role, name); returns where it is."""
        self.p.tasto("Tab")

        def mosso():
            f = self.p.fuoco_nel_lettore()
            return (f if f and f[:2] != da else None), f

        return attendi(f"the focus to leave {da} ({dove})", mosso)

    def finestra(self, titolo, prova, dove):
        """Waits until the window titled `titolo` is in the tree and `prova` holds of its nodes."""
        def pronta():
            nodi = self.p.finestra_nel_lettore(titolo)
            return (nodi if nodi and prova(nodi) else None), nodi

        return attendi(f"the window {titolo!r} in the tree ({dove})", pronta)


def testi(nodi):
    return [n[1] for n in nodi if n[0] == "StaticText"]


def main():
    cartella, posti = sys.argv[1:3]
    with Pagina(cartella) as p:
        try:
            partita, l = Partita(p, posti), Lettore(p)
            partita.apri()
            l.finestra(BENVENUTO, lambda n: n[0][0] == "alertdialog" and any(
                t.startswith("Benvenuti") for t in testi(n)), "welcome box")
            l.fuoco("button", "OK", "welcome box")
            print("welcome box: an alert with its text, the focus on OK")

            partita.ai_nomi()
            l.finestra(DATI, lambda n: n[0][0] == "region", "name entry")
            l.fuoco("textbox", "Inserite il vostro nome", "name entry")
            p.scrivi("Mario")
            p.tasto("Return")
            l.fuoco("textbox", "Inserite il vostro cognome", "after Return in the first name")
            p.scrivi("Rossi")
            p.tasto("Return")
            l.fuoco("button", "OK !", "after Return in the surname")
            l.finestra(DATI, lambda n: ("textbox", "Inserite il vostro nome") in [x[:2] for x in n]
                       and any(x[0] == "textbox" and x[1] == "Inserite il vostro cognome" for x in n), "names typed")
            print("name entry: its boxes named by their labels; the focus follows Return")

            p.tasto("space")
            p.attendi_finestra(INIZIO)
            l.finestra(INIZIO, lambda n: n[0][0] == "dialog" and n[0][2].startswith("Benvenuto Mario " + REGOLE),
                       "rules")
            l.fuoco("button", "Inizia !!!", "rules")
            print("rules: a dialog described by the greeting and the rules, the focus on \"Inizia !!!\"")

            p.tasto("space")
            for n in range(1, 21):
                titolo = titolo_domanda(n)
                p.attendi_finestra(titolo)
                nodi = l.finestra(titolo, lambda x, n=n: x[0][0] == "dialog" and x[0][2].startswith(f"{n}. "),
                                  f"question {n}")
                gruppi = [x for x in nodi if x[0] == "radiogroup"]
                verifica(len(gruppi) == 1, f"question {n}: {len(gruppi)} answer groups")
                verifica(gruppi[0][1] in testi(nodi), f"question {n}: the group is named {gruppi[0][1]!r}, "
                                                     "not by the question's text")
                risposte = [x for x in nodi if x[0] == "radio"]
                posti_letti = [x[2] for x in risposte]
                attesi = [f"{k} di {len(risposte)}" for k in range(1, len(risposte) + 1)]
                verifica(posti_letti == attesi, f"question {n}: places {posti_letti}, not {attesi}")
                verifica(risposte[-1][1] == "Non lo so" and risposte[-1][3].get("checked") == "true",
                         f"question {n}: the last answer is {risposte[-1][:2]}, checked {risposte[-1][3].get('checked')}")
                if n == 4:
                    l.fuoco("radio", "Non lo so", "question 4 on opening")  # its design puts the focus there
                else:
                    l.fuoco("button", "OK", f"question {n} on opening")
                    p.tasto("Tab")
                    l.fuoco("radio", "Non lo so", f"question {n} after Tab")
                p.tasto("Up")
                sopra = risposte[-2]
                l.fuoco("radio", sopra[1], f"question {n} after Up")
                if n == 13:
                    # The answer above "Non lo so" chosen: the only one checked, the others greyed.
                    p.tasto("space")
                    l.finestra(titolo, lambda x, s=sopra[1]: all(
                        (r[3].get("checked") == "true") == (r[1] == s) and bool(r[3].get("disabled")) == (r[1] != s)
                        for r in x if r[0] == "radio"), "question 13 after Space")
                    print(f"question 13: {sopra[1]!r} chosen, checked and the only answer not greyed")
                else:
                    p.tasto("Down")
                    l.fuoco("radio", "Non lo so", f"question {n} after Down")
                # Out of the group to OK, past what else takes the focus on the way (question 13's picture).
                ora = l.fuoco_altrove(("radio", sopra[1] if n == 13 else "Non lo so"), f"question {n} after Tab")
                for _ in range(6):
                    if ora[:2] == ("button", "OK"):
                        break
                    ora = l.fuoco_altrove(ora[:2], f"question {n} after Tab")
                verifica(ora[:2] == ("button", "OK"), f"question {n}: Tab never reached OK")
                p.tasto("Return")
            print("questions: dialogs described by their text, answer groups named by the question, each "
                  "answer with its place; the focus followed every key")

            f = p.attendi_finestra(RISULTATO)
            nodi = l.finestra(RISULTATO, lambda x: "Punteggio ottenuto:" in testi(x) and x[0][0] == "dialog",
                              "result")
            l.fuoco("button", "Fine", "result")
            parole = testi(nodi)
            punti_letti = parole[parole.index("Punteggio ottenuto:") + 1]
            verifica(re.fullmatch(r"-?\d+", punti_letti), f"no score after its caption: {parole}")
            visti, _, _ = partita.leggi_risultato(f)
            verifica(int(punti_letti) == visti, f"the tree says {punti_letti} points, the screen {visti}")
            print(f"result: {punti_letti} points in the tree as on the screen, the focus on \"Fine\"")
            partita.fine()
            verifica(not p.browser.errori, f"the page threw: {p.browser.errori}")
        except Fallimento as e:
            p.schermata(os.path.abspath("lettore_fallito.png"))
            print(f"FAIL: {e}", file=sys.stderr)
            sys.exit(1)
    print("lettore: passed")


if __name__ == "__main__":
    main()
