#!/bin/bash
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt's base for 64-bit Windows, static, with MinGW-w64: the Qt the Windows program is linked with.
# The source is Debian's own for the release's Qt (the version of qt6-base-dev), from the Debian mirror apt
# uses here, so that its tools (moc, rcc, uic), run from the system's Qt, match it. Only what the program
# and its tests use is built: Core, Gui, Widgets, Test and the Windows platform plugin, with the image
# and text libraries Qt bundles. The result is kept in build-windows/qt-VERSION and built again only when
# this script, the toolchain or the source changes. Prints the folder.
set -euo pipefail
cd "$(dirname "$0")/.."
progetto=$PWD

versione=$(dpkg-query -W -f='${Version}' qt6-base-dev) # 6.4.2+dfsg-10
sorgente=${versione%-*}                                 # 6.4.2+dfsg
qt=${sorgente%%+*}                                      # 6.4.2
cartella=$progetto/build-windows
destinazione=$cartella/qt-$qt
impronta=$( (cat "$0" cmake/mingw64.cmake; echo "$versione") | sha256sum | cut -d' ' -f1)
if [ "$(cat "$destinazione/.impronta" 2>/dev/null)" = "$impronta" ]; then
    echo "$destinazione"
    exit 0
fi

mkdir -p "$cartella"
archivio=$cartella/qt6-base_$sorgente.orig.tar.xz
if [ ! -s "$archivio" ]; then
    mirror=$(apt-get indextargets --format '$(ORIGIN)|$(LABEL)|$(IDENTIFIER)|$(SITE)' |
        awk -F '|' '$1 == "Debian" && $2 == "Debian" && $3 == "Packages" { print $4; exit }')
    [ -n "$mirror" ] || { echo "qt_windows.sh: apt's sources name no Debian archive" >&2; exit 1; }
    echo "qt_windows.sh: fetching Qt $sorgente from $mirror" >&2
    curl -fsSL --retry 3 -o "$archivio.parziale" "$mirror/pool/main/q/qt6-base/qt6-base_$sorgente.orig.tar.xz"
    mv "$archivio.parziale" "$archivio"
fi

albero=$cartella/qtbase-sorgente
costruzione=$cartella/qtbase-costruzione
rm -rf "$albero" "$costruzione" "$destinazione"
mkdir -p "$albero"
tar -xf "$archivio" -C "$albero" --strip-components=1

# Debian's source leaves out the tablet (Wintab) headers of the Windows plugin. Wine's development package
# has the same interface under the LGPL; Wine writes the ANSI/Unicode pairs with macros of its own, which
# are given here as Qt, a Unicode program, needs them, with the calling convention Wacom's header names API.
mkdir -p "$albero/src/3rdparty/wintab"
for h in wintab pktdef; do
    {
        echo "#pragma once"
        echo "#ifndef API"
        echo "#define API WINAPI"
        echo "#endif"
        echo "#ifndef WINELIB_NAME_AW"
        echo "#define WINELIB_NAME_AW(nome) nome##W"
        echo "#define DECL_WINELIB_TYPE_AW(tipo) typedef WINELIB_NAME_AW(tipo) tipo;"
        echo "#endif"
        echo "#include \"/usr/include/wine/wine/windows/$h.h\""
    } >"$albero/src/3rdparty/wintab/$h.h"
done

echo "qt_windows.sh: building Qt $qt for Windows in $costruzione (about 20 minutes on 2 cores)" >&2
cmake -S "$albero" -B "$costruzione" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$progetto/cmake/mingw64.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$destinazione" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -print-multiarch)/cmake" \
    -DBUILD_SHARED_LIBS=OFF \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DINPUT_opengl=no -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF \
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF \
    -DFEATURE_system_doubleconversion=OFF >"$cartella/qt.log" 2>&1 || { tail -40 "$cartella/qt.log" >&2; exit 1; }
cmake --build "$costruzione" --parallel "$(nproc)" >>"$cartella/qt.log" 2>&1 || { tail -40 "$cartella/qt.log" >&2; exit 1; }
cmake --install "$costruzione" >/dev/null
rm -rf "$albero" "$costruzione"
echo "$impronta" >"$destinazione/.impronta"
echo "$destinazione"
