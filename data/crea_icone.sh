#!/bin/sh
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the program's scalable icon at the sizes a desktop asks for. The results are committed, so that
# neither the windows nor the menu need an SVG renderer at run time; run this again only after changing the
# SVG (apt-get install librsvg2-bin).
set -eu
cd "$(dirname "$0")"
for lato in 16 22 24 32 48 64 128 256; do
    rsvg-convert --width "$lato" --height "$lato" --format png \
        --output "icone/org.sidrella.Sidrella-$lato.png" org.sidrella.Sidrella.svg
done
# The same sizes in one file, the Windows program's icon (apt-get install imagemagick).
convert $(for lato in 16 24 32 48 64 128 256; do echo "icone/org.sidrella.Sidrella-$lato.png"; done) \
    icone/org.sidrella.Sidrella.ico
