#!/bin/bash
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb from the build tree, checks its control data and file list, and unpacks it into a
# scratch root where the program must find every library it links.
# Usage: pacchetto.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT

errore() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$lavoro/pacchetti" >/dev/null)
deb=$(find "$lavoro/pacchetti" -maxdepth 1 -name 'sidrella_*.deb')
[ -n "$deb" ] || errore "no .deb built"

[ "$(dpkg-deb -f "$deb" Package)" = sidrella ] || errore "Package"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || errore "Depends lacks Qt Widgets: $(dpkg-deb -f "$deb" Depends)"
dpkg-deb -f "$deb" Recommends | grep -qw 'qt6-wayland' || errore "Recommends lacks Qt's Wayland plugin"
[ "$(dpkg-deb -f "$deb" Section)" = education ] || errore "Section"
# The design's fonts and Qt's Italian strings come from the packages that ship them.
for p in fonts-liberation2 fonts-urw-base35 qt6-translations-l10n; do
    dpkg-deb -f "$deb" Depends | grep -qw "$p" || errore "Depends lacks $p: $(dpkg-deb -f "$deb" Depends)"
done

file_list=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
atteso=$(printf '%s\n' ./usr/bin/sidrella \
    ./usr/share/applications/org.sidrella.Sidrella.desktop \
    ./usr/share/icons/hicolor/scalable/apps/org.sidrella.Sidrella.svg \
    ./usr/share/icons/hicolor/16x16/apps/org.sidrella.Sidrella.png \
    ./usr/share/icons/hicolor/22x22/apps/org.sidrella.Sidrella.png \
    ./usr/share/icons/hicolor/24x24/apps/org.sidrella.Sidrella.png \
    ./usr/share/icons/hicolor/32x32/apps/org.sidrella.Sidrella.png \
    ./usr/share/icons/hicolor/48x48/apps/org.sidrella.Sidrella.png \
    ./usr/share/icons/hicolor/64x64/apps/org.sidrella.Sidrella.png \
    ./usr/share/icons/hicolor/128x128/apps/org.sidrella.Sidrella.png \
    ./usr/share/icons/hicolor/256x256/apps/org.sidrella.Sidrella.png \
    ./usr/share/metainfo/org.sidrella.Sidrella.metainfo.xml \
    ./usr/share/man/man6/sidrella.6.gz \
    ./usr/share/doc/sidrella/copyright \
    ./usr/share/doc/sidrella/changelog.gz \
    ./usr/share/lintian/overrides/sidrella | sort)
[ "$file_list" = "$atteso" ] || errore "file list: $file_list"

dpkg -x "$deb" "$lavoro/radice"
if ldd "$lavoro/radice/usr/bin/sidrella" | grep -q 'not found'; then
    errore "unresolved libraries"
fi
echo "package $(basename "$deb") valid"
