#!/bin/bash
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch root and validates what a desktop needs there.
# Usage: installazione.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
radice=$(mktemp -d)
trap 'rm -rf "$radice"' EXIT

DESTDIR="$radice" cmake --install "$build" --prefix /usr >/dev/null

errore() { echo "FAIL: $*" >&2; exit 1; }
attesi=(
    usr/bin/sidrella
    usr/share/applications/org.sidrella.Sidrella.desktop
    usr/share/icons/hicolor/scalable/apps/org.sidrella.Sidrella.svg
    usr/share/icons/hicolor/16x16/apps/org.sidrella.Sidrella.png
    usr/share/icons/hicolor/22x22/apps/org.sidrella.Sidrella.png
    usr/share/icons/hicolor/24x24/apps/org.sidrella.Sidrella.png
    usr/share/icons/hicolor/32x32/apps/org.sidrella.Sidrella.png
    usr/share/icons/hicolor/48x48/apps/org.sidrella.Sidrella.png
    usr/share/icons/hicolor/64x64/apps/org.sidrella.Sidrella.png
    usr/share/icons/hicolor/128x128/apps/org.sidrella.Sidrella.png
    usr/share/icons/hicolor/256x256/apps/org.sidrella.Sidrella.png
    usr/share/metainfo/org.sidrella.Sidrella.metainfo.xml
    usr/share/man/man6/sidrella.6.gz
    usr/share/doc/sidrella/copyright
    usr/share/doc/sidrella/changelog.gz
    usr/share/lintian/overrides/sidrella
)
for f in "${attesi[@]}"; do
    [ -f "$radice/$f" ] || errore "missing $f"
done
[ -x "$radice/usr/bin/sidrella" ] || errore "sidrella is not executable"
# It installs no library of its own, so it searches for none in places of its own.
if readelf -d "$radice/usr/bin/sidrella" | grep -qE 'RPATH|RUNPATH'; then
    errore "sidrella carries a search path: $(readelf -d "$radice/usr/bin/sidrella" | grep -E 'RPATH|RUNPATH')"
fi
trovati=$(cd "$radice" && find . -type f | sed 's|^\./||' | sort)
[ "$trovati" = "$(printf '%s\n' "${attesi[@]}" | sort)" ] || errore "unexpected files: $trovati"

# Not a hint either: a hint names a second main category, which puts the entry in two menus.
validazione=$(desktop-file-validate "$radice/usr/share/applications/org.sidrella.Sidrella.desktop") ||
    errore "desktop entry: $validazione"
[ -z "$validazione" ] || errore "desktop entry: $validazione"
# Valid at the validator's default strictness and at its pedantic one. The program has no web site, and
# the data says none: AppStream 1.0 warns of a missing homepage, and that warning alone is taken as the
# information it is (older validators know no such warning, and no such override).
omessa=(--override=url-homepage-missing=info)
prova=$(appstreamcli validate --no-net "${omessa[@]}" /dev/null 2>&1 || true)
[[ "$prova" != *"not recognized"* ]] || omessa=()
for rigore in "" --pedantic; do
    appstreamcli validate --no-net --explain $rigore "${omessa[@]}" \
        "$radice/usr/share/metainfo/org.sidrella.Sidrella.metainfo.xml" || errore "AppStream data ${rigore}"
done

# The menu entry starts the program the package installs, under the icon it installs.
grep -qx 'Exec=sidrella' "$radice/usr/share/applications/org.sidrella.Sidrella.desktop" || errore "Exec"
grep -qx 'Icon=org.sidrella.Sidrella' "$radice/usr/share/applications/org.sidrella.Sidrella.desktop" || errore "Icon"
grep -qx 'Categories=Education;Astronomy;' "$radice/usr/share/applications/org.sidrella.Sidrella.desktop" ||
    errore "Categories"
# The manual page reads without a warning; the licence is named in the AppStream data.
man --warnings -l "$radice/usr/share/man/man6/sidrella.6.gz" 2>&1 >/dev/null | { ! grep .; } || errore "man page"
grep -q '<project_license>GPL-3.0-or-later</project_license>' \
    "$radice/usr/share/metainfo/org.sidrella.Sidrella.metainfo.xml" || errore "project_license"
grep -q '<svg' "$radice/usr/share/icons/hicolor/scalable/apps/org.sidrella.Sidrella.svg" || errore "icon is no SVG"
# Each drawn icon is a picture of its folder's size.
for lato in 16 22 24 32 48 64 128 256; do
    misura=$(identify -format '%m %wx%h' "$radice/usr/share/icons/hicolor/${lato}x${lato}/apps/org.sidrella.Sidrella.png")
    [ "$misura" = "PNG ${lato}x${lato}" ] || errore "the ${lato}-px icon is $misura"
done
echo "installed tree valid"
