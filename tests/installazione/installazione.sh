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

desktop-file-validate "$radice/usr/share/applications/org.sidrella.Sidrella.desktop"
appstreamcli validate --no-net --explain "$radice/usr/share/metainfo/org.sidrella.Sidrella.metainfo.xml"

# The menu entry starts the program the package installs, under the icon it installs.
grep -qx 'Exec=sidrella' "$radice/usr/share/applications/org.sidrella.Sidrella.desktop" || errore "Exec"
grep -qx 'Icon=org.sidrella.Sidrella' "$radice/usr/share/applications/org.sidrella.Sidrella.desktop" || errore "Icon"
grep -q '^Categories=Education;Science;' "$radice/usr/share/applications/org.sidrella.Sidrella.desktop" ||
    errore "Categories"
# The manual page reads without a warning; the licence is named in the AppStream data.
man --warnings -l "$radice/usr/share/man/man6/sidrella.6.gz" 2>&1 >/dev/null | { ! grep .; } || errore "man page"
grep -q '<project_license>GPL-3.0-or-later</project_license>' \
    "$radice/usr/share/metainfo/org.sidrella.Sidrella.metainfo.xml" || errore "project_license"
grep -q '<svg' "$radice/usr/share/icons/hicolor/scalable/apps/org.sidrella.Sidrella.svg" || errore "icon is no SVG"
echo "installed tree valid"
