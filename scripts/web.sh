#!/bin/bash
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser's build: the page (build-web/: index.html, the program's script and WebAssembly, Qt's loader,
# the tab's icon), built in build-wasm/ against Qt for the browser (scripts/qt_web.sh), with the tests.
#   web.sh build   builds the page
#   web.sh test    builds it, then runs the tests: the rules' tests under Node, the page in three browsers
#   web.sh screenshots   builds it, then takes screenshots of every window in the page (screenshots/web/)
#   web.sh bench   builds it, then measures it against a bare Qt program's page
# Qt 6.8 and emscripten 3.1.69 are Debian 13's: on Debian 12 this runs in the Debian 13 root that
# scripts/debian13.sh keeps, and the page is copied out of it.
set -euo pipefail
cd "$(dirname "$0")/.."
azione=${1:-build}

. /etc/os-release
if [ "${ID:-}" = debian ] && [ "${VERSION_ID:-}" = 12 ]; then
    esito=0
    scripts/debian13.sh -- "scripts/web.sh $azione" || esito=$?
    for uscita in build-web screenshots/web; do
        rm -rf "$uscita"
        [ ! -d "build-debian13/root/sidrella/$uscita" ] || { mkdir -p "$(dirname "$uscita")" &&
            cp -a "build-debian13/root/sidrella/$uscita" "$uscita"; }
    done
    exit "$esito"
fi

scripts/setup.sh --web
eval "$(scripts/qt_web.sh --ambiente)"
# A build made with another Qt for the browser starts afresh: CMake keeps the Qt it first found.
if [ -f build-wasm/CMakeCache.txt ] && ! grep -qF "Qt6_DIR:PATH=$QT_WEB/" build-wasm/CMakeCache.txt; then
    rm -rf build-wasm
fi
# The faces and Qt's Italian strings go into the program: the page has neither.
cmake -S . -B build-wasm -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$QT_WEB/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DSIDRELLA_INCORPORA_RISORSE=ON \
    -DSIDRELLA_TRADUZIONI_QT="$(qtpaths6 --query QT_INSTALL_TRANSLATIONS)" >/dev/null
cmake --build build-wasm --parallel "$(nproc)"
rm -rf build-web
cp -a build-wasm/pagina build-web

case $azione in
build) ;;
test) cd build-wasm && ctest --output-on-failure --timeout 600 ;;
screenshots) python3 tools/web/fotografie_web.py build-web build-wasm/tests/web/posti.js screenshots/web ;;
bench)
    cmake --build build-wasm --target pavimento_pagina
    python3 tools/web/banco_web.py build-web build-wasm/pavimento
    ;;
*) echo "web.sh: unknown action $azione" >&2; exit 2 ;;
esac
