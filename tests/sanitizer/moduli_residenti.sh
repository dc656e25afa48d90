#!/bin/bash
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# Every window test exports its own dlclose, which the libraries it loads call instead of the C library's,
# so that nothing they load is unloaded before LeakSanitizer's check at exit (windows/moduli_residenti.cpp).
# Usage: moduli_residenti.sh path/to/tst_... ...
set -euo pipefail
errore() { echo "FAIL: $*" >&2; exit 1; }

for prova in "$@"; do
    # Symbol table columns: number, value, size, type, bind, visibility, section index, name.
    readelf -W --dyn-syms "$prova" | awk '$8 == "dlclose" && $4 == "FUNC" && $7 != "UND" { trovato = 1 }
        END { exit !trovato }' || errore "$(basename "$prova") does not export its own dlclose"
done
echo "$# window tests keep what they load until they exit"
