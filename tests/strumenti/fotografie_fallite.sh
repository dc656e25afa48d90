#!/bin/bash
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# The screenshot tool fails loudly: one picture that cannot be written (its name taken by a folder) makes
# it exit non-zero and name that picture, while the others are still written.
# Usage: fotografie_fallite.sh path/to/fotografie
set -euo pipefail
fotografie=$(realpath "$1")
lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT
errore() { echo "FAIL: $*" >&2; exit 1; }

mkdir "$lavoro/inizio.png"
stato=0
QT_QPA_PLATFORM=offscreen "$fotografie" "$lavoro" >"$lavoro/uscita" 2>&1 || stato=$?
[ "$stato" -ne 0 ] || errore "exit status 0 although inizio.png was not written"
grep -q "FAILED .*inizio.png" "$lavoro/uscita" || errore "the failed picture is not named: $(cat "$lavoro/uscita")"
[ -s "$lavoro/risultato.png" ] || errore "the pictures after the failed one were not written"

stato=0
QT_QPA_PLATFORM=offscreen "$fotografie" /dev/null/cartella >/dev/null 2>&1 || stato=$?
[ "$stato" -ne 0 ] || errore "exit status 0 for a folder that cannot be made"
echo "a picture not written fails the run"
