#!/bin/bash
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt's base for 64-bit Windows, static, with MinGW-w64: the Qt the Windows program is linked with.
# The source is Debian's own for the release's Qt (the version of qt6-base-dev), from the Debian mirror apt
# uses here, so that its tools (moc, rcc, uic), run from the system's Qt, match it. Only what the program
# and its tests use is built: Core, Gui, Widgets, Test and the Windows platform plugin, with the image
# and text libraries Qt bundles, in about 20 minutes on 2 cores. The result is kept in the toolchain cache
# (scripts/cache.sh), named after Debian's Qt, the compiler and this recipe. Prints its folder.
set -euo pipefail
cd "$(dirname "$0")/.."
progetto=$PWD
. scripts/cache.sh

versione=$(dpkg-query -W -f='${Version}' qt6-base-dev) # 6.4.2+dfsg-10
sorgente=${versione%-*}                                 # 6.4.2+dfsg

costruisci() { # costruisci FOLDER
    local destinazione=$1
    local lavoro
    lavoro=$(mktemp -d "${TMPDIR:-/tmp}/qt-windows.XXXXXX")
    local albero=$lavoro/sorgente costruzione=$lavoro/costruzione registro=$destinazione/qt.log
    sorgente_qt "$sorgente" "$albero"

    # Debian's source leaves out the tablet (Wintab) headers of the Windows plugin. Wine's development
    # package has the same interface under the LGPL; Wine writes the ANSI/Unicode pairs with macros of its
    # own, which are given here as Qt, a Unicode program, needs them, with the calling convention Wacom's
    # header names API.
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

    # The toolchain file goes with the build, which names it; a program built later names the project's.
    cp cmake/mingw64.cmake "$destinazione/"
    echo "qt_windows.sh: building Qt $sorgente for Windows in $costruzione (about 20 minutes on 2 cores)" >&2
    cmake -S "$albero" -B "$costruzione" -G Ninja -Wno-dev \
        -DCMAKE_TOOLCHAIN_FILE="$destinazione/mingw64.cmake" \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$destinazione" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -print-multiarch)/cmake" \
        -DBUILD_SHARED_LIBS=OFF \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DINPUT_opengl=no -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF \
        -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
        -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF \
        -DFEATURE_system_doubleconversion=OFF >"$registro" 2>&1 || { tail -40 "$registro" >&2; exit 1; }
    cmake --build "$costruzione" --parallel "$(nproc)" >>"$registro" 2>&1 || { tail -40 "$registro" >&2; exit 1; }
    cmake --install "$costruzione" >/dev/null
    rm -rf "$lavoro"
}

# The recipe is the functions that make the build (bash prints them without their comments), the
# toolchain file and the compiler's version.
compilatore=$(x86_64-w64-mingw32-g++-posix -dumpfullversion)
ricetta=$( (declare -f sorgente_qt costruisci; cat cmake/mingw64.cmake; echo "$compilatore") | sha256sum | cut -c1-12)
nella_cache "qt-$versione-mingw64-$ricetta" costruisci
