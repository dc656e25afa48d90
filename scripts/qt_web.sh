#!/bin/bash
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt's base for the browser (WebAssembly, static, single-threaded) with Debian's emscripten: the Qt
# the page is linked with. Runs on Debian 13, whose Qt (6.8) emscripten 3.1.69 can build. The source is
# Debian's own for the release's Qt (the version of qt6-base-dev), from the Debian mirror apt uses here,
# so that its tools (moc, rcc, uic), run from the system's Qt, match it; Debian's own patches are not
# applied, among them the one that keeps a static program from linking its platform plugin. Only what
# the program and its tests use is built: Core, Gui, Widgets, Test and the browser's platform plugin, with
# the image and text libraries Qt bundles, in 10 to 25 minutes on 2 cores. It is built for a small
# download: without the two faces of its own that Qt's platform plugin would put in every page, and
# without the parts of Qt a page of plain windows, boxes, buttons and text boxes never reaches but links
# all the same through its styles' and meta-objects' references (item views, style sheets, dialogs, main
# windows, graphics view, rich text editors, settings, MIME database, XML, PDF); and its windows are drawn
# from their pixels in place (disegna_sul_posto).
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

# disegna_sul_posto TREE: Qt's browser backing store keeps, for each window, a copy of its pixels in the
# browser (an ImageData, a screenful for a maximized window), fills it at each paint and draws the canvas
# from it; every window passed leaves its copy to the browser's garbage collector, which lets a run of
# twenty maximized windows pile up some seventy megabytes. Here the canvas is drawn from the pixels where they
# are, in the WebAssembly memory, through an ImageData made for each paint: no copy kept, none made.
disegna_sul_posto() {
    python3 - "$1/src/plugins/platforms/wasm/qwasmbackingstore.cpp" <<'FINE'
import re, sys
percorso = sys.argv[1]
testo = open(percorso).read()
aggiorna = """void QWasmBackingStore::updateTexture(QWasmWindow *window)
{
    Q_UNUSED(window);
    m_dirty = QRegion();
}

"""
immagine = """emscripten::val QWasmBackingStore::getUpdatedWebImage(QWasmWindow *window)
{
    updateTexture(window);
    if (m_image.isNull())
        return emscripten::val::undefined();
    const emscripten::val vista(emscripten::typed_memory_view(size_t(m_image.sizeInBytes()), m_image.constBits()));
    const emscripten::val pixel = emscripten::val::global("Uint8ClampedArray")
            .new_(vista["buffer"], vista["byteOffset"], vista["byteLength"]);
    return emscripten::val::global("ImageData").new_(pixel, m_image.width(), m_image.height());
}

"""
testo, n = re.subn(r"void QWasmBackingStore::updateTexture\(.*?(?=void QWasmBackingStore::beginPaint)",
                   lambda _: aggiorna, testo, flags=re.S)
testo, m = re.subn(r"emscripten::val QWasmBackingStore::getUpdatedWebImage\(.*?(?=QT_END_NAMESPACE)",
                   lambda _: immagine, testo, flags=re.S)
assert n == m == 1, "Qt's backing store for the browser is not as expected"
open(percorso, "w").write(testo)
FINE
}

costruisci() { # costruisci FOLDER
    local destinazione=$1
    local lavoro
    lavoro=$(mktemp -d "${TMPDIR:-/tmp}/qt-web.XXXXXX")
    local albero=$lavoro/sorgente costruzione=$lavoro/costruzione registro=$destinazione/qt.log
    sorgente_qt "$sorgente" "$albero"
    # Qt's platform plugin for the browser carries two faces of its own (a megabyte, half a megabyte
    # compressed) that every page then downloads before its first window; a page carries the faces it uses.
    sed -i '/^qt_internal_add_resource(QWasmIntegrationPlugin "wasmfonts"/,/^)/d' \
        "$albero/src/plugins/platforms/wasm/CMakeLists.txt"
    disegna_sul_posto "$albero"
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
        -DFEATURE_filedialog=OFF -DFEATURE_colordialog=OFF -DFEATURE_fontdialog=OFF -DFEATURE_inputdialog=OFF \
        -DFEATURE_progressdialog=OFF -DFEATURE_errormessage=OFF -DFEATURE_wizard=OFF -DFEATURE_mdiarea=OFF \
        -DFEATURE_mainwindow=OFF -DFEATURE_dockwidget=OFF -DFEATURE_toolbar=OFF -DFEATURE_graphicsview=OFF \
        -DFEATURE_calendarwidget=OFF -DFEATURE_datetimeedit=OFF -DFEATURE_itemviews=OFF \
        -DFEATURE_style_stylesheet=OFF -DFEATURE_textedit=OFF -DFEATURE_scroller=OFF -DFEATURE_gestures=OFF \
        -DFEATURE_undoview=OFF -DFEATURE_settings=OFF -DFEATURE_mimetype=OFF -DFEATURE_xmlstream=OFF \
        -DFEATURE_pdf=OFF -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF \
        -DFEATURE_textmarkdownwriter=OFF \
        >"$registro" 2>&1 || { tail -40 "$registro" >&2; exit 1; }
    cmake --build "$costruzione" --parallel "$(nproc)" >>"$registro" 2>&1 || { tail -40 "$registro" >&2; exit 1; }
    cmake --install "$costruzione" >/dev/null
    rm -rf "$lavoro"
}

versione=$(dpkg-query -W -f='${Version}' qt6-base-dev) # 6.8.2+dfsg-9+deb13u2
sorgente=${versione%-*}                                 # 6.8.2+dfsg
emscripten=$(dpkg-query -W -f='${Version}' emscripten) # 3.1.69+dfsg-3
# The recipe is the functions that make the build (bash prints them without their comments).
ricetta=$(declare -f sorgente_qt prepara_emscripten ambiente_emscripten disegna_sul_posto costruisci | sha256sum |
    cut -c1-12)
qt=$(nella_cache "qt-$versione-wasm-emscripten-$emscripten-$ricetta" costruisci)
if [ "${1:-}" = --ambiente ]; then
    ambiente_emscripten "$qt"
else
    echo "$qt"
fi
