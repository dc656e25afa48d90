#!/bin/bash
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# Closing through the compositor (`swaymsg kill`, as a title bar's close button does) at each of the 23
# windows ends the program with status 0 within a second, on a headless sway through Qt's Wayland plugin;
# the welcome box closed so counts as its OK. (The validation box is closed so in partita_sway.sh.)
# Usage: chiusura_sway.sh path/to/sidrella path/to/org.sidrella.Sidrella.desktop
set -euo pipefail

# shellcheck source=sway.sh
source "$(dirname "$(realpath "$0")")/sway.sh"
avvia_sway_col_programma "$1" "$2"

chiudi_e_verifica() {
    local dove=$1
    comando_sway "[con_id=$con] kill"
    fine_entro "$limite_fine_ms"
    [ "$stato" -eq 0 ] || errore "$dove: exit status $stato"
    echo "closed at $dove: status 0 after ${ms} ms"
}

for posizione in $(seq 1 23); do
    lancia
    vai_a "$posizione"
    chiudi_e_verifica "window $posizione"
done

# The welcome box closed through the compositor is dismissed, as its OK does: the name entry follows.
lancia
comando_sway "[con_id=$con] kill"
attendi "Finestra Inserimento dati" pieno
chiudi_e_verifica "name entry after closing the welcome box"
stderr_vuoto
