#!/bin/bash
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt's base for the browser (WebAssembly, static, single-threaded) with Debian's emscripten: the Qt
# the page is linked with. Runs on Debian 13, whose Qt (6.8) emscripten 3.1.69 can build. The source is
# Debian's own for the release's Qt (the version of qt6-base-dev), from the Debian mirror apt uses here,
# so that its tools (moc, rcc, uic), run from the system's Qt, match it; Debian's own patches are not
# applied, among them the one that keeps a static program from linking its platform plugin. Only what
# the program and its tests use is built: Core, Gui, Widgets, Test and the browser's platform plugin, with
# the image and text libraries Qt bundles, in 10 to 25 minutes on 2 cores.
# The result is kept in the toolchain cache (scripts/cache.sh), named after Debian's Qt, emscripten and
# this recipe, with what emscripten needs beside it: the layout of an emscripten SDK that Qt's CMake files
# look for (emsdk/, over Debian's emscripten) and a writable cache of emscripten's system libraries
# (emcache/, over Debian's prebuilt one, which cannot grow). Prints its folder; with --ambiente, prints
# instead the shell's exports that a build with it needs (QT_WEB, the folder, and emscripten's own).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/cache.sh

# ambiente_emscripten FOLDER: the exports under which emscripten and Qt's CMake files find the SDK's
# layout and the writable library cache of FOLDER.
ambiente_emscripten() {
    printf 'export QT_WEB=%q EMSDK=%q EM_CACHE=%q EM_FROZEN_CACHE=0\n' "$1" "$1/emsdk" "$1/emcache"
}

# prepara_emscripten FOLDER: makes that layout and that cache in FOLDER.
prepara_emscripten() {
    local cartella=$1 sistema=/usr/share/emscripten
    mkdir -p "$cartella/emsdk/upstream" "$cartella/emcache"
    ln -sfn "$sistema" "$cartella/emsdk/upstream/emscripten"
    echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$cartella/emsdk/.emscripten"
    # Debian's prebuilt libraries stay where they are, read through links; what a build needs beyond them
    # (another variant of a library) is built into this cache, offline, once.
    cp -as "$sistema/cache/sysroot" "$cartella/emcache/"
    cp "$sistema/cache/sysroot_install.stamp" "$cartella/emcache/"
}

costruisci() { # costruisci FOLDER
    local destinazione=$1
    local lavoro
    lavoro=$(mktemp -d "${TMPDIR:-/tmp}/qt-web.XXXXXX")
    local albero=$lavoro/sorgente costruzione=$lavoro/costruzione registro=$destinazione/qt.log
    sorgente_qt "$sorgente" "$albero"
    prepara_emscripten "$destinazione"
    eval "$(ambiente_emscripten "$destinazione")"
    echo "qt_web.sh: building Qt $sorgente for the browser in $costruzione (about 25 minutes on 2 cores)" >&2
    cmake -S "$albero" -B "$costruzione" -G Ninja -Wno-dev \
        -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$destinazione" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -print-multiarch)/cmake" \
        -DBUILD_SHARED_LIBS=OFF \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF \
        -DFEATURE_xml=OFF -DFEATURE_dbus=OFF \
        >"$registro" 2>&1 || { tail -40 "$registro" >&2; exit 1; }
    cmake --build "$costruzione" --parallel "$(nproc)" >>"$registro" 2>&1 || { tail -40 "$registro" >&2; exit 1; }
    cmake --install "$costruzione" >/dev/null
    rm -rf "$lavoro"
}

versione=$(dpkg-query -W -f='${Version}' qt6-base-dev) # 6.8.2+dfsg-9+deb13u2
sorgente=${versione%-*}                                 # 6.8.2+dfsg
emscripten=$(dpkg-query -W -f='${Version}' emscripten) # 3.1.69+dfsg-3
# The recipe is the functions that make the build (bash prints them without their comments).
ricetta=$(declare -f sorgente_qt prepara_emscripten ambiente_emscripten costruisci | sha256sum | cut -c1-12)
qt=$(nella_cache "qt-$versione-wasm-emscripten-$emscripten-$ricetta" costruisci)
if [ "${1:-}" = --ambiente ]; then
    ambiente_emscripten "$qt"
else
    echo "$qt"
fi
