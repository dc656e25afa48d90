#!/bin/sh
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the program needs (and, with --test, what its tests need), then configures
# and builds it into build/. With --windows or --web, what the Windows build or the browser's needs
# instead, without building.
# Safe to run again: it installs only what is missing.
set -eu
cd "$(dirname "$0")/.."

prove=""
windows=""
web=""
for opzione in "$@"; do
    case $opzione in
    --test) prove=1 ;;
    --windows) windows=1 ;;
    --web) web=1 ;;
    *) echo "setup.sh: unknown option $opzione" >&2; exit 2 ;;
    esac
done

pacchetti="cmake g++ make qt6-base-dev qt6-wayland qt6-translations-l10n fonts-liberation2 fonts-urw-base35"
if [ -n "$windows" ]; then
    # The cross-compiler, Qt's source (fetched with curl) built with Ninja, Wine's tablet headers for it,
    # the installer's compiler; Wine to run the tests (with its own fonts, as Debian recommends), on a
    # virtual X server with real input; OCR, to read the result window back from the screen.
    pacchetti="$pacchetti g++-mingw-w64-x86-64-posix mingw-w64-tools ninja-build curl xz-utils libwine-dev nsis"
    pacchetti="$pacchetti wine wine64 fonts-wine xvfb xauth openbox xdotool x11-utils dbus-daemon python3"
    pacchetti="$pacchetti fontconfig imagemagick tesseract-ocr tesseract-ocr-ita"
fi
if [ -n "$web" ]; then
    # Debian 13's emscripten and Qt's source (fetched with curl) built with Ninja, Qt's host tools from the
    # system's Qt; the faces and Qt's Italian strings that the page carries, found through fontconfig; the
    # page's files compressed beforehand for servers that serve them so (gzip, brotli).
    pacchetti="$pacchetti emscripten ninja-build curl xz-utils fontconfig gzip brotli"
    # The tests: the rules' tests under Node; the page in headless Chromium driven over its DevTools
    # protocol and in headless Firefox over WebDriver BiDi (both a WebSocket), and in WebKitGTK's small
    # browser through its WebDriver on a virtual X server; a static server (Python's own); OCR to read the
    # screen, with ImageMagick to enlarge what it reads.
    pacchetti="$pacchetti nodejs chromium firefox-esr webkit2gtk-driver libwebkit2gtk-4.1-0 xvfb xauth"
    pacchetti="$pacchetti python3 python3-websocket tesseract-ocr tesseract-ocr-ita imagemagick"
    # A blind pupil's run: the Orca screen reader in real (not headless) Chromium and Firefox on a virtual X
    # server with a window manager and real keys, on a private session bus with the AT-SPI bus, its speech
    # caught by speech-dispatcher.
    pacchetti="$pacchetti orca speech-dispatcher python3-speechd at-spi2-core python3-pyatspi gir1.2-atspi-2.0"
    pacchetti="$pacchetti python3-gi dbus-daemon dbus-bin openbox xdotool x11-utils"
fi
if [ -n "$prove" ]; then
    pacchetti="$pacchetti xvfb xauth openbox xdotool x11-utils desktop-file-utils appstream dpkg-dev valgrind python3 lintian reuse man-db binutils imagemagick fontconfig"
    # Busy processes for the tests under load (make test-under-load).
    pacchetti="$pacchetti stress-ng"
    # The screen-reader tests: a private session bus, the AT-SPI bus and the client library readers use.
    pacchetti="$pacchetti dbus-daemon dbus-bin at-spi2-core python3-pyatspi gir1.2-atspi-2.0 python3-gi"
    # The Wayland tests: compositors (sway; KWin and mutter on their own session bus), real input (wtype;
    # mutter's RemoteDesktop through PyGObject), sway's window tree read as JSON.
    pacchetti="$pacchetti sway wtype jq kwin-wayland mutter dbus"
    # A stand-in for the desktop's launcher, a Wayland client of its own: its headers and protocols.
    pacchetti="$pacchetti libwayland-dev wayland-protocols pkgconf"
fi

mancanti=""
for p in $pacchetti; do
    stato=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [ "$stato" = "installed" ] || mancanti="$mancanti $p"
done

if [ -n "$mancanti" ]; then
    echo "Installing:$mancanti"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -q
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends $mancanti
fi

[ -z "$windows$web" ] || exit 0
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build --parallel "$(nproc)"
