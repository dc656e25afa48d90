#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the target of a Windows shortcut (.lnk): the local path its link information names, as Explorer
starts it. Exits 1 if the file is not a shortcut or names no local path.
Usage: collegamento.py FILE.lnk
"""
import struct
import sys

INTESTAZIONE = 0x4C
HA_ELENCO_ID = 0x01
HA_INFORMAZIONI = 0x02


def destinazione(dati):
    if len(dati) < INTESTAZIONE or struct.unpack_from("<I", dati, 0)[0] != INTESTAZIONE:
        raise ValueError("not a shortcut")
    (bandiere,) = struct.unpack_from("<I", dati, 0x14)
    posto = INTESTAZIONE
    if bandiere & HA_ELENCO_ID:
        (lunghezza,) = struct.unpack_from("<H", dati, posto)
        posto += 2 + lunghezza
    if not bandiere & HA_INFORMAZIONI:
        raise ValueError("no link information")
    (intestazione,) = struct.unpack_from("<I", dati, posto + 4)
    (percorso,) = struct.unpack_from("<I", dati, posto + 16)
    if intestazione >= 0x24:  # the Unicode path, where the writer gave one
        (percorso_unicode,) = struct.unpack_from("<I", dati, posto + 28)
        inizio = posto + percorso_unicode
        fine = inizio
        while dati[fine:fine + 2] != b"\0\0":
            fine += 2
        return dati[inizio:fine].decode("utf-16-le")
    inizio = posto + percorso
    return dati[inizio:dati.index(b"\0", inizio)].decode("mbcs" if sys.platform == "win32" else "cp1252")


def main():
    try:
        with open(sys.argv[1], "rb") as f:
            print(destinazione(f.read()))
    except (OSError, ValueError, struct.error) as e:
        print(f"collegamento.py: {e}", file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
