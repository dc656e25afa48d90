#!/bin/bash
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole run with real X keys, checked through the AT-SPI tree as a screen reader reads it (lettore.py).
# Usage: lettore_x11.sh path/to/sidrella path/to/posti   (runs itself on a virtual X server, see xvfb.sh)
set -euo pipefail

programma=$(realpath "$1")
posti=$(realpath "$2")
# shellcheck source=comune_x11.sh
source "$(dirname "$0")/comune_x11.sh"
avvia_x11 "$programma" "$posti"
avvia_bus_accessibilita
/usr/bin/python3 "$(dirname "$0")/lettore.py" "$programma" "$posti"
