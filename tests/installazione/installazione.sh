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
)
for f in "${attesi[@]}"; do
    [ -f "$radice/$f" ] || errore "missing $f"
done
[ -x "$radice/usr/bin/sidrella" ] || errore "sidrella is not executable"
trovati=$(cd "$radice" && find . -type f | sed 's|^\./||' | sort)
[ "$trovati" = "$(printf '%s\n' "${attesi[@]}" | sort)" ] || errore "unexpected files: $trovati"

desktop-file-validate "$radice/usr/share/applications/org.sidrella.Sidrella.desktop"
appstreamcli validate --no-net --explain "$radice/usr/share/metainfo/org.sidrella.Sidrella.metainfo.xml"

# The menu entry starts the program the package installs, under the icon it installs.
grep -qx 'Exec=sidrella' "$radice/usr/share/applications/org.sidrella.Sidrella.desktop" || errore "Exec"
grep -qx 'Icon=org.sidrella.Sidrella' "$radice/usr/share/applications/org.sidrella.Sidrella.desktop" || errore "Icon"
grep -q '^Categories=Education;Science;' "$radice/usr/share/applications/org.sidrella.Sidrella.desktop" ||
    errore "Categories"
grep -q '<svg' "$radice/usr/share/icons/hicolor/scalable/apps/org.sidrella.Sidrella.svg" || errore "icon is no SVG"
echo "installed tree valid"
