#!/bin/bash
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# The toolchain cache (scripts/cache.sh): a build is made once and then found; a ready build in the shared
# folder is unpacked instead of built, whether its archive holds the build's folder or what is in it; a
# build that failed half-way is made anew, not used.
# Usage: cache.sh path/to/scripts/cache.sh
set -euo pipefail

errore() {
    echo "FAIL: $*" >&2
    exit 1
}

lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT
export SIDRELLA_CACHE=$lavoro/cache SIDRELLA_CACHE_CONDIVISA=$lavoro/condivisa
mkdir -p "$SIDRELLA_CACHE_CONDIVISA"
# shellcheck source=../../scripts/cache.sh
. "$1"

costruzioni=0
costruisci() { # a stand-in build: one file, and a count of the builds made
    costruzioni=$((costruzioni + 1))
    echo "costruito" >"$1/qt.txt"
}
non_costruire() {
    errore "built $1 although the shared folder holds it"
}

# Built once, then found.
cartella=$(nella_cache qt-prova costruisci)
[ "$cartella" = "$SIDRELLA_CACHE/qt-prova" ] || errore "the build is in '$cartella'"
[ "$(cat "$cartella/qt.txt")" = costruito ] || errore "the build's file is missing"
costruzioni=0
nella_cache qt-prova costruisci >/dev/null
[ "$costruzioni" -eq 0 ] || errore "a build already in the cache was made again"
echo "a build is made once, then found"

# Unpacked from the shared folder: an archive of the build's folder, and one of its contents.
mkdir -p "$lavoro/pronta/qt-cartella" "$lavoro/pronta/contenuto"
echo "scompattato" >"$lavoro/pronta/qt-cartella/qt.txt"
echo "scompattato" >"$lavoro/pronta/contenuto/qt.txt"
tar -C "$lavoro/pronta" -cJf "$SIDRELLA_CACHE_CONDIVISA/qt-cartella.tar.xz" qt-cartella
tar -C "$lavoro/pronta/contenuto" -czf "$SIDRELLA_CACHE_CONDIVISA/qt-contenuto.tar.gz" .
for nome in qt-cartella qt-contenuto; do
    cartella=$(nella_cache "$nome" non_costruire)
    [ "$(cat "$cartella/qt.txt" 2>/dev/null)" = scompattato ] ||
        errore "$nome: the shared archive was not unpacked into $cartella ($(ls -A "$cartella"))"
done
echo "a ready build in the shared folder is unpacked, as a folder or as its contents"

# A build that stopped half-way (no mark of completion) is made anew.
mkdir -p "$SIDRELLA_CACHE/qt-interrotta"
echo "a metà" >"$SIDRELLA_CACHE/qt-interrotta/qt.txt"
costruzioni=0
cartella=$(nella_cache qt-interrotta costruisci)
[ "$(cat "$cartella/qt.txt")" = costruito ] || errore "a half-made build was used"
echo "a build that stopped half-way is made anew"
