#!/bin/sh
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the program's two pictures with ImageMagick. The results are committed; run this again only to
# change them (apt-get install imagemagick).
set -eu
cd "$(dirname "$0")"

# Question 13: a thin black crescent on white, convex side right, horns pointing left. It is the lune
# between two circles that cross at the horns (72,35) and (72,117): the outer one reaches x = 94 at
# mid-height, the inner one x = 83, so the crescent is 11 pixels thick there and tapers to both horns.
convert -size 200x200 xc:white \
    -fill black -draw "circle 44.8,76 94,76" \
    -fill white -draw "circle 1.1,76 83,76" \
    -strip -type TrueColor -interlace none -sampling-factor 1x1 -quality 80 \
    luna.jpg

# The name-entry background: a light grey embossed emblem (a ring around an eight-pointed star, with a
# circle of small dots) on a pale grey ground, 640 x 480 in 256 colours.
convert -size 640x480 xc:black -fill white -stroke white \
    -draw "translate 320,240 stroke-width 14 fill none circle 0,0 0,190" \
    -draw "translate 320,240 stroke-width 5 fill none circle 0,0 0,160" \
    -draw "translate 320,240 stroke-width 0 polygon 0,-150 22,-53 106,-106 53,-22 150,0 53,22 106,106 22,53 0,150 -22,53 -106,106 -53,22 -150,0 -53,-22 -106,-106 -22,-53" \
    -draw "translate 320,240 stroke-width 0 fill black circle 0,0 0,30" \
    -draw "translate 320,240 stroke-width 0 circle 0,0 0,18" \
    -draw "translate 320,240 stroke-width 0 circle 0,-175 0,-168 circle 0,175 0,168 circle 175,0 168,0 circle -175,0 -168,0 circle 124,124 119,119 circle -124,124 -119,119 circle 124,-124 119,-119 circle -124,-124 -119,-119" \
    -blur 0x2 -shade 135x45 -auto-level +level 74%,97% \
    -colors 256 -type Palette -compress none BMP3:sfondo.bmp
