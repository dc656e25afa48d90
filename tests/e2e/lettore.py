#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole run as a blind user takes it: real X keys only, and only what the AT-SPI tree tells.

For each window it checks what a screen reader speaks when the window opens: the window's text once, whole
and in reading order (a dialog's description, with no stray label that a screen reader would read again),
the result's score and seconds first. It checks the answer group, its name and each answer's place in it,
that the last focus event after every key names the control that really has the focus, and at the end the
labelled score, which must be the one the answers given earn.
Runs on the X server and the buses lettore_x11.sh starts. Usage: lettore.py sidrella posti
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from leggi_risultato import leggi

# Answered wrong on purpose, so that the score is not simply the highest one.
SBAGLIATE = {2, 5}
COMMENTO_31_40 = ("Il tuo voto è 9.. o sei uno studioso della materia o sai già molte molte cose.. "
                  "Complimenti comunque!!")
REGOLE = ("Il sidrella di Astronomia teorico-pratica comprende 20 domande di vario tipo a scelta multipla "
          "con assegnazione di un punteggio finale.")


def errore(msg):
    print(f"FAIL: {msg}", file=sys.stderr)
    sys.exit(1)


fuochi = []  # focus events, newest last


def su_fuoco(evento):
    if evento.detail1 == 1:
        fuochi.append(evento.source)


def pompa(secondi):
    fine = time.monotonic() + secondi
    contesto = GLib.MainContext.default()
    while time.monotonic() < fine:
        while contesto.pending():
            contesto.iteration(False)
        time.sleep(0.01)


def quieto(massimo=5.0, silenzio=0.25):
    """Lets events arrive until none has come for `silenzio` seconds."""
    fine = time.monotonic() + massimo
    visti = -1
    while time.monotonic() < fine and visti != len(fuochi):
        visti = len(fuochi)
        pompa(silenzio)


def tasto(*tasti):
    subprocess.run(["xdotool", "key", "--delay", "60", *tasti], check=True)


def scrivi(testo):
    subprocess.run(["xdotool", "type", "--delay", "20", testo], check=True)


def applicazione():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "sidrella":
            return app
    return None


def attendi_finestra(titolo, ruolo, prova=lambda f: True, attesa=15.0):
    fine = time.monotonic() + attesa
    while time.monotonic() < fine:
        app = applicazione()
        for f in app or []:
            try:
                if (f is not None and f.name == titolo and f.getRole() == ruolo
                        and f.getState().contains(pyatspi.STATE_SHOWING) and prova(f)):
                    return f
            except Exception:  # a window going away while it is looked at
                pass
        pompa(0.1)
    errore(f"no {pyatspi.Role(ruolo).value_nick} '{titolo}' on the accessibility bus")


def discendenti(o):
    for c in o:
        yield c
        yield from discendenti(c)


def con_fuoco(finestra):
    return [c for c in discendenti(finestra) if c.getState().contains(pyatspi.STATE_FOCUSED)]


def verifica_fuoco(finestra, dove):
    """The last focus event names the one control that has the focus."""
    quieto()
    veri = con_fuoco(finestra)
    if len(veri) != 1:
        errore(f"{dove}: {len(veri)} controls report the focus")
    if not fuochi or fuochi[-1] != veri[0]:
        ultimo = fuochi[-1].name if fuochi else "nothing"
        errore(f"{dove}: the last focus event names '{ultimo}', the focus is on '{veri[0].name}'")
    return veri[0]


TESTI = (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC)


def annuncio(finestra):
    """What a screen reader speaks of a window when it opens, before the focused control: the texts that
    label nothing (a screen reader reads them as the window's own: Orca does so for dialogs and alerts),
    then the window's description. A text carried both ways is spoken twice."""
    sciolti = [c.name for c in discendenti(finestra)
               if c.getRole() in TESTI and c.name.strip() and not c.getRelationSet()
               and c.getState().contains(pyatspi.STATE_SHOWING)]
    return sciolti, finestra.description


def letta_una_volta(finestra, dove):
    """The window's text reaches the screen reader once, whole, in reading order; returns it."""
    sciolti, descrizione = annuncio(finestra)
    if sciolti and descrizione:
        errore(f"{dove}: spoken twice, as texts of their own {sciolti} "
               f"and in the description '{descrizione}'")
    # What a sighted user reads, top to bottom and left to right: the texts and the picture.
    visti = [c.name.strip() for c in finestra
             if c.getRole() in TESTI + (pyatspi.ROLE_IMAGE,) and c.name.strip()]
    testo = descrizione or " ".join(sciolti)
    if testo != " ".join(visti):
        errore(f"{dove}: the window reads '{' '.join(visti)}', the screen reader hears '{testo}'")
    return testo


def gruppo_di(finestra):
    gruppi = [c for c in finestra if c.getRole() == pyatspi.ROLE_PANEL]
    if len(gruppi) != 1:
        errore(f"{finestra.name}: {len(gruppi)} answer groups")
    return gruppi[0]


def centro(o):
    e = o.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    return e.x + e.width // 2, e.y + e.height // 2


def domanda(n, posto_giusta):
    def e_la_domanda(f):
        return f.description.startswith(f"{n}. ")
    f = attendi_finestra("Sidrella di astronomia" if n == 1 else "Sidrella di Astronomia",
                         pyatspi.ROLE_DIALOG, e_la_domanda)
    # Read when it opens: number, prompt, question mark, the picture where there is one, points notice.
    testo = letta_una_volta(f, f"question {n}")
    gruppo = gruppo_di(f)
    prompt = gruppo.name
    immagini = [c.name for c in f if c.getRole() == pyatspi.ROLE_IMAGE]
    atteso = f"{n}. {prompt.strip()} ? " + "".join(i + " " for i in immagini) + "Punti per risposta giusta: +"
    if not testo.startswith(atteso) or (n == 13) != bool(immagini):
        errore(f"question {n} is heard as '{testo}'")
    punti = int(testo.rsplit("+", 1)[1])
    # The group: named and labelled by the prompt, holding the answers in order, top to bottom.
    etichette = [r for r in gruppo.getRelationSet() if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
    if not etichette or etichette[0].getTarget(0).name != prompt:
        errore(f"question {n}: the group is not labelled by its prompt")
    risposte = list(gruppo)
    if not 3 <= len(risposte) <= 4 or any(r.getRole() != pyatspi.ROLE_RADIO_BUTTON for r in risposte):
        errore(f"question {n}: the group holds {[r.getRoleName() for r in risposte]}")
    if [r.getIndexInParent() for r in risposte] != list(range(len(risposte))):
        errore(f"question {n}: answers without their place in the group")
    posti = [f"{k} di {len(risposte)}" for k in range(1, len(risposte) + 1)]
    if [r.description for r in risposte] != posti:
        errore(f"question {n}: the answers tell their places as {[r.description for r in risposte]}")
    if sorted(risposte, key=lambda r: centro(r)[1]) != risposte:
        errore(f"question {n}: the answers are not in reading order")
    nomi = [c.name for c in f]
    ordine = [nomi.index(prompt), nomi.index("OK"), len(nomi) - 1]
    if nomi[0] != f"{n}." or ordine != sorted(ordine) or not nomi[-1].startswith("Punti"):
        errore(f"question {n}: reading order {nomi}")

    giusta = [r for r in risposte if r.queryComponent().contains(*posto_giusta, pyatspi.WINDOW_COORDS)]
    if len(giusta) != 1:
        errore(f"question {n}: no answer at {posto_giusta}")
    bersaglio = giusta[0]
    if n in SBAGLIATE:
        bersaglio = next(r for r in risposte if r != giusta[0] and r.name != "Non lo so")

    # Into the group with Tab (round from wherever the focus starts), out and back with Shift+Tab.
    ora = verifica_fuoco(f, f"question {n} on opening")
    for _ in range(6):
        if ora.getRole() == pyatspi.ROLE_RADIO_BUTTON:
            break
        tasto("Tab")
        ora = verifica_fuoco(f, f"question {n} after Tab")
    if ora.name != "Non lo so" or not ora.getState().contains(pyatspi.STATE_CHECKED):
        errore(f"question {n}: the group is entered at '{ora.name}', not at the selected answer")
    # Down goes to the next answer, from the last ("Non lo so") round to the first, which says so by its
    # place; Up comes back.
    tasto("Down")
    if verifica_fuoco(f, f"question {n} after Down") != risposte[(risposte.index(ora) + 1) % len(risposte)]:
        errore(f"question {n}: Down from '{ora.name}' does not reach the next answer")
    tasto("Up")
    if verifica_fuoco(f, f"question {n} after Up") != ora:
        errore(f"question {n}: Up does not come back to '{ora.name}'")
    tasto("shift+Tab")
    verifica_fuoco(f, f"question {n} after Shift+Tab")
    tasto("Tab")
    ora = verifica_fuoco(f, f"question {n} after Tab back")
    # The arrows move without choosing; Space chooses.
    for _ in range(len(risposte)):
        if ora == bersaglio:
            break
        tasto("Up")
        ora = verifica_fuoco(f, f"question {n} after Up")
        if ora.getState().contains(pyatspi.STATE_CHECKED) and ora.name != "Non lo so":
            errore(f"question {n}: an arrow chose '{ora.name}'")
    if ora != bersaglio:
        errore(f"question {n}: the arrows never reached '{bersaglio.name}'")
    tasto("space")
    quieto()
    for r in risposte:
        stato = r.getState()
        if r == bersaglio:
            if not stato.contains(pyatspi.STATE_CHECKED):
                errore(f"question {n}: Space did not choose '{r.name}'")
        elif stato.contains(pyatspi.STATE_FOCUSABLE) or stato.contains(pyatspi.STATE_ENABLED):
            errore(f"question {n}: the greyed answer '{r.name}' can still take the focus")
    # Out of the group to OK, which moves on.
    for _ in range(6):
        tasto("Tab")
        ora = verifica_fuoco(f, f"question {n} after Tab to OK")
        if ora.name == "OK":
            break
    tasto("space")
    return punti if n not in SBAGLIATE else -1


def main():
    programma, posti = sys.argv[1], sys.argv[2]
    righe = subprocess.run([posti], check=True, capture_output=True, text=True).stdout.split("\n")
    posti_giusti = {int(r.split()[0]): (int(r.split()[1]), int(r.split()[2])) for r in righe if r.strip()}

    pyatspi.Registry.registerEventListener(su_fuoco, "object:state-changed:focused")
    processo = subprocess.Popen([programma])
    try:
        benvenuto = attendi_finestra("Sidrella di astronomia", pyatspi.ROLE_ALERT)
        sciolti, descrizione = annuncio(benvenuto)
        if sciolti and descrizione:
            errore(f"the welcome box is spoken twice: {sciolti} and '{descrizione}'")
        tasto("Return")
        attendi_finestra("Finestra Inserimento dati", pyatspi.ROLE_FRAME)
        quieto()
        scrivi("Mario")
        tasto("Return")
        scrivi("Rossi")
        tasto("Return", "space")

        regole = attendi_finestra("Sidrella di Astronomia teorico-pratica", pyatspi.ROLE_DIALOG)
        if not letta_una_volta(regole, "rules window").startswith("Benvenuto Mario " + REGOLE):
            errore(f"the rules window is heard as '{regole.description}'")
        if [c.name for c in regole][-1] != "Inizia !!!":
            errore("the rules window does not read down to its button")
        verifica_fuoco(regole, "rules window")
        tasto("space")

        punteggio = sum(domanda(n, posti_giusti[n]) for n in range(1, 21))

        r = attendi_finestra("Sidrella di Astronomia - Risultati", pyatspi.ROLE_DIALOG)
        quieto()
        letti = dict(riga.split("=", 1) for riga in leggi(r) if not riga.startswith("etichetta="))
        print(f"expected {punteggio} points; the result window reads {letti}")
        if letti.get("points") != str(punteggio):
            errore(f"the score read is {letti.get('points')}, the answers earn {punteggio}")
        if letti.get("commento") != COMMENTO_31_40 or not letti.get("tempo", "").isdigit():
            errore("the comment or the seconds are not read")
        # Heard first: the score and the seconds, each with its caption; the comment comes last.
        attesa = (f"Hai terminato il test con il seguente punteggio: Punteggio ottenuto: {punteggio} "
                  f"Tempo impiegato: {letti['tempo']} Secondi ")
        sentito = letta_una_volta(r, "result window")
        if not sentito.startswith(attesa) or not sentito.endswith(COMMENTO_31_40):
            errore(f"the result window is heard as '{sentito}'")
        nomi = [c.name for c in r]
        if nomi[:3] != ["Hai terminato il test con il seguente punteggio:", "Punteggio ottenuto:",
                        str(punteggio)] or nomi[-2:] != [COMMENTO_31_40, "Fine"]:
            errore(f"the result window reads {nomi}")
        if verifica_fuoco(r, "result window").name != "Fine":
            errore("the focus is not on Fine")
        tasto("space")
        stato = processo.wait(timeout=10)
        if stato != 0:
            errore(f"exit status {stato}")
        print(f"a whole run by keyboard and screen reader: {punteggio} points read, status 0")
        return 0
    finally:
        if processo.poll() is None:
            processo.kill()
            processo.wait()


if __name__ == "__main__":
    sys.exit(main())
