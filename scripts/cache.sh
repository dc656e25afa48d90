# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the scripts that build a toolchain (Qt for Windows, Qt for the browser). A toolchain is kept
# outside the work tree, in a cache that every clone on the machine shares, in a folder named after what it
# was built from: a fresh clone (as the continuous integration makes) finds it there and builds nothing.
#   SIDRELLA_CACHE            the cache (default: ${XDG_CACHE_HOME:-~/.cache}/sidrella)
#   SIDRELLA_CACHE_CONDIVISA  a folder of ready builds as NAME.tar.xz, .tar.gz or .tar.zst, read only
#                             (default: ../shared/cache beside the project)

cache=${SIDRELLA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/sidrella}
cache_condivisa=${SIDRELLA_CACHE_CONDIVISA:-$(dirname "$(pwd)")/shared/cache}

# nella_cache NAME BUILDER: prints the cache's folder NAME, filling it first if it is not there whole: from
# the shared folder's NAME.tar.* where there is one, or else by running BUILDER FOLDER, which builds into
# FOLDER (an empty folder at its final place). One clone at a time fills a folder; another waits for it.
nella_cache() {
    local nome=$1 costruttore=$2
    local destinazione=$cache/$nome
    mkdir -p "$cache"
    local serratura
    exec {serratura}>"$cache/.$nome.lock"
    flock "$serratura"
    if [ ! -e "$destinazione/.completa" ]; then
        rm -rf "$destinazione"
        mkdir -p "$destinazione"
        local archivio="" a
        for a in "$cache_condivisa/$nome".tar.xz "$cache_condivisa/$nome".tar.gz "$cache_condivisa/$nome".tar.zst; do
            [ -f "$a" ] && { archivio=$a; break; }
        done
        if [ -n "$archivio" ]; then
            echo "cache: unpacking $archivio" >&2
            # The archive holds the folder NAME itself, or what is in it.
            local dentro=()
            mapfile -t dentro < <(tar -tf "$archivio" | cut -d/ -f1 | sed 's/^\.$//' | sort -u | grep .)
            if [ "${#dentro[@]}" -eq 1 ] && [ "${dentro[0]}" = "$nome" ]; then
                tar -xf "$archivio" -C "$destinazione" --strip-components=1
            else
                tar -xf "$archivio" -C "$destinazione"
            fi
        else
            "$costruttore" "$destinazione"
        fi
        touch "$destinazione/.completa"
    fi
    exec {serratura}>&-
    echo "$destinazione"
}

# The first Debian archive apt knows of, not a security or other suite's: where Qt's source is fetched.
mirror_debian() {
    local mirror
    mirror=$(apt-get indextargets --format '$(ORIGIN)|$(LABEL)|$(IDENTIFIER)|$(SITE)' |
        awk -F '|' '$1 == "Debian" && $2 == "Debian" && $3 == "Packages" { print $4; exit }')
    [ -n "$mirror" ] || { echo "cache: apt's sources name no Debian archive" >&2; return 1; }
    echo "$mirror"
}

# sorgente_qt VERSION FOLDER: unpacks Debian's source of qt6-base VERSION (6.4.2+dfsg) into FOLDER, fetched
# once into the cache.
sorgente_qt() {
    local versione=$1 albero=$2
    local archivio=$cache/sorgenti/qt6-base_$versione.orig.tar.xz
    if [ ! -s "$archivio" ]; then
        local mirror
        mirror=$(mirror_debian)
        mkdir -p "$cache/sorgenti"
        echo "cache: fetching Qt $versione from $mirror" >&2
        curl -fsSL --retry 3 -o "$archivio.parziale" "$mirror/pool/main/q/qt6-base/qt6-base_$versione.orig.tar.xz"
        mv "$archivio.parziale" "$archivio"
    fi
    mkdir -p "$albero"
    tar -xf "$archivio" -C "$albero" --strip-components=1
}
