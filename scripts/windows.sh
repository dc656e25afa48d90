#!/bin/bash
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build: the program (build-windows/sidrella.exe) and its installer
# (build-windows/sidrella-VERSION-setup.exe), cross-built with MinGW-w64 against a static Qt
# (scripts/qt_windows.sh), with the QtTest programs beside them.
#   windows.sh build   builds them
#   windows.sh test    builds them, then runs every test under Wine, on a virtual X server of its own
set -euo pipefail
cd "$(dirname "$0")/.."
progetto=$PWD
cartella=$progetto/build-windows
costruzione=$cartella/programma

qt=$(scripts/qt_windows.sh)
# The faces and Qt's Italian strings go into the program: Windows has neither Liberation's faces nor Qt.
cmake -S . -B "$costruzione" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$progetto/cmake/mingw64.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DSIDRELLA_INCORPORA_RISORSE=ON \
    -DSIDRELLA_TRADUZIONI_QT="$(qtpaths6 --query QT_INSTALL_TRANSLATIONS)" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$progetto/tests/wine/wine.sh" >/dev/null
cmake --build "$costruzione" --parallel "$(nproc)"
cp "$costruzione/sidrella.exe" "$costruzione"/sidrella-*-setup.exe "$cartella/"

if [ "${1:-build}" = test ]; then
    cd "$costruzione"
    # The QtTest programs on one virtual X server of their own (each whole-run test starts its own), in a
    # Wine prefix made first, once (Wine's first start makes it, and takes a while).
    exec "$progetto/tests/e2e/xvfb.sh" 1280x1024x24 96 sh -c \
        '"$1" wineboot --init && "$1" --wineserver -w && ctest --output-on-failure --timeout 600' \
        sh "$progetto/tests/wine/wine.sh"
fi
