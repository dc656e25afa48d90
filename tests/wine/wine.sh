#!/bin/sh
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program under Wine, in the project's own Wine prefix (build-windows/wine) and with a home
# of its own, so that nothing of the user's Wine or desktop is read or changed: Wine's menu builder, which
# would copy Start-menu entries into the desktop's menu, and its .NET and browser installers are off.
# Usage: wine.sh program.exe [arguments...]
#        wine.sh --wineserver [arguments...]   (wineserver of that prefix: -k stops it, -w waits for its end)
set -eu
cartella=$(cd "$(dirname "$0")/../../build-windows" && pwd)
export WINEPREFIX="${SIDRELLA_WINEPREFIX:-$cartella/wine}"
export HOME="$cartella/casa"
export WINEDEBUG="${SIDRELLA_WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
export WINEARCH=win64
# Wine keeps Qt's variables (QT_...) of the Linux side from Windows programs and passes WINEQT_... as QT_...
# instead: the tests' settings for Qt (the offscreen platform, the scale) go so.
for nome in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
    eval "export WINE${nome}=\"\${${nome}}\""
done
# Qt on Windows writes its messages, and QtTest its results, to the debugger unless told to use the
# standard streams, which Wine's pipes are not taken for.
export WINEQT_FORCE_STDERR_LOGGING=1
mkdir -p "$HOME"
if [ "${1:-}" = --wineserver ]; then
    shift
    exec wineserver "$@"
fi
exec wine "$@"
