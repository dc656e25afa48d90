#!/bin/bash
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb from the build tree and has lintian check it as Debian's archive would, pedantic and with
# its informational tags. No tag may remain, not even informational ones (an unneeded section, a missing
# bindnow): only the overrides in data/lintian-overrides, each with its reason.
# Usage: lintian.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT

(cd "$build" && cpack -G DEB -B "$lavoro" >/dev/null)
deb=$(find "$lavoro" -maxdepth 1 -name 'sidrella_*.deb')
[ -n "$deb" ] || { echo "FAIL: no .deb built" >&2; exit 1; }

# lintian refuses no root, but says so on every run; what it says about the package is on standard output.
rapporto=$(lintian --pedantic -I --display-experimental --fail-on none "$deb" 2>"$lavoro/avvisi") || {
    cat "$lavoro/avvisi" >&2
    echo "FAIL: lintian did not run" >&2
    exit 1
}
printf '%s\n' "$rapporto"
if grep -qE '^[EWIPX]: ' <<<"$rapporto"; then
    echo "FAIL: lintian reports tags" >&2
    exit 1
fi
echo "lintian: no tag in $(basename "$deb")"
