#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the Content-Security-Policy source that allows the one inline style Qt's browser platform writes:
the style sheet of its screen and of the frames it draws, as 'sha256-…'.

Usage: stile_qt.py QT_FOLDER
The sheet is a string of the platform plugin's library, from ".qt-screen {" (after a line break) to its end.
A Qt whose plugin holds no such sheet, or two, stops the build: the page would lose its frames' looks.
"""
import base64
import glob
import hashlib
import os
import sys

INIZIO = b"\n.qt-screen {"


def fogli(dati):
    inizio = dati.find(INIZIO)
    while inizio >= 0:
        fine = dati.find(b"\0", inizio)
        yield dati[inizio:fine]
        inizio = dati.find(INIZIO, fine)


def main():
    trovati = set()
    for libreria in glob.glob(os.path.join(sys.argv[1], "plugins", "platforms", "*.a")):
        with open(libreria, "rb") as f:
            trovati.update(fogli(f.read()))
    if len(trovati) != 1:
        sys.exit(f"stile_qt.py: {len(trovati)} style sheets of Qt's browser platform in {sys.argv[1]}")
    impronta = base64.b64encode(hashlib.sha256(trovati.pop()).digest()).decode()
    print(f"'sha256-{impronta}'")


if __name__ == "__main__":
    main()
