#!/bin/bash
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole run of the real program on a headless sway, through Qt's Wayland plugin, driven by real Wayland
# keyboard input. Every window and box has the keyboard focus when it appears and the menu entry's name as
# app id; the designed-maximized windows fill the output; the validation box is a modal dialog, and closing
# it through the compositor counts as Retry/Cancel; Enter held down presses one button at most, both where
# the press hides the window (domanda1's "OK") and where Qt's own repeats go on in the same window (the name
# box); "Fine" ends the program with status 0 and nothing on stderr.
# Usage: partita_sway.sh path/to/sidrella path/to/org.sidrella.Sidrella.desktop
set -euo pipefail

# shellcheck source=sway.sh
source "$(dirname "$(realpath "$0")")/sway.sh"
avvia_sway_col_programma "$1" "$2"

lancia
[ "$tipo" = floating_con ] || errore "the welcome box is tiled, not a dialog"
tasti -k Return
attendi "Finestra Inserimento dati" pieno
dati=$con

tasti -k Tab -k Tab -k Return # "OK !" with both names empty
attendi "Inserimento dati scorretto"
box=$con
[ "$tipo" = floating_con ] || errore "the validation box is tiled, not a dialog"
# Modal: when the compositor gives the name entry the focus, the box opens anew above it and takes the
# focus back by itself, so that keys reach the box and never the name entry.
comando_sway "[con_id=$dati] focus"
attendi "Inserimento dati scorretto"
box=$con
[ "$tipo" = floating_con ] || errore "the box shown anew is tiled, not a dialog"
# Closed through the compositor, the box counts as Retry/Cancel: the name entry stays, with the focus.
comando_sway "[con_id=$box] kill"
attendi_fuoco "$dati"
[ "$(finestre | wc -l)" -eq 1 ] || errore "after closing the validation box: $(finestre)"
kill -0 "$pid" 2>/dev/null || errore "the name entry took input while the validation box was up"
echo "validation box: a modal dialog that takes the focus back from the name entry; closed through the compositor, the name entry stays"

# Enter held down in the name box, which keeps the focus: sway sends one press, and Qt repeats it on its
# own. The press moves on to the surname, the repeats on to "OK !", which they must not press.
tasti -k Tab -k Tab Mario -k Tab Rossi -k Tab -k Tab -k Tab # from "OK !" round to the name, twice
tasti -P Return -s 3000 -p Return
if [ "$(finestre | awk -F '\t' '$2 == "true" { print $1 }')" != "$dati" ] || [ "$(finestre | wc -l)" -ne 1 ]; then
    errore "Enter held down in the name box pressed \"OK !\": $(finestre)"
fi
tasti -k space # only the repeats can have taken the focus to "OK !"
attendi "Sidrella di Astronomia teorico-pratica"
echo "Enter held for 3 s in the name box: repeated as far as \"OK !\", which it did not press"
tasti -k space
attendi "Sidrella di astronomia" pieno

# Enter held down on domanda1's "OK": the window and sway's repeat settings make Qt repeat it on its own.
# The run must be on domanda2 then, which the way to the result proves: from domanda2 it takes exactly
# nineteen steps, with Tab first on domanda4 (any other question would go wrong on the way).
tasti -P Return -s 6000 -p Return
attendi "Sidrella di Astronomia" pieno
avanza 23 2
echo "Enter held for 6 s on domanda1's OK: one step, to domanda2"

tasti -k space
fine_entro "$limite_fine_ms"
[ "$stato" -eq 0 ] || errore "exit status $stato"
stderr_vuoto
echo "whole run ended with status 0 after ${ms} ms"
