#!/bin/sh
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a make target of this project (test by default) inside a Debian 13 "trixie" root, so that a failure
# on Debian 13 can be seen from any Debian machine. The root is made with debootstrap from the Debian
# mirror that apt already uses on this machine, and kept in build-debian13/ for the next run; the
# project's files (tracked, or new and not ignored) are copied into it, and the target runs there as root,
# installing what it needs as on a fresh machine. Needs root, debootstrap and git.
# Usage: scripts/debian13.sh [TARGET]      make TARGET there (test by default)
#        scripts/debian13.sh -- COMMAND    run a shell command there, in the project's folder
set -eu
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--" ]; then
    shift
    comando=$*
else
    comando="make ${1:-test}"
fi
cartella=$(pwd)/build-debian13
radice=$cartella/root

[ "$(id -u)" -eq 0 ] || { echo "debian13.sh: must run as root (debootstrap, chroot)" >&2; exit 1; }

# The first Debian archive apt knows of, not a security or other suite's.
mirror=$(apt-get indextargets --format '$(ORIGIN)|$(LABEL)|$(IDENTIFIER)|$(SITE)' |
    awk -F '|' '$1 == "Debian" && $2 == "Debian" && $3 == "Packages" { print $4; exit }')
[ -n "$mirror" ] || { echo "debian13.sh: apt's sources name no Debian archive" >&2; exit 1; }

# A run that was killed may have left the root's mounts behind: none may stay under a folder that is
# about to be removed or filled (the cache's is on the same filesystem, where rm --one-file-system would go
# on into it).
scripts/smonta.sh "$radice"

if [ ! -e "$radice/.completa" ]; then
    if ! command -v debootstrap >/dev/null; then
        apt-get update -q
        DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends debootstrap
    fi
    rm -rf --one-file-system "$radice"
    mkdir -p "$cartella"
    debootstrap --variant=minbase trixie "$radice" "$mirror"
    # What setup.sh needs before it can install the rest: make to run it, git for reuse's checks.
    chroot "$radice" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends make git ca-certificates
    touch "$radice/.completa"
fi

# The root's mounts, undone whatever happens; processes left running inside are stopped first.
montati=""
monta() { # monta POINT mount's arguments before the point
    punto=$1
    shift
    mkdir -p "$radice$punto"
    mount "$@" "$radice$punto"
    montati="$punto $montati"
}
smonta() {
    for p in /proc/[0-9]*; do
        [ "$(readlink "$p/root" 2>/dev/null)" = "$radice" ] && kill -9 "${p#/proc/}" 2>/dev/null
    done
    for m in $montati; do
        umount -l "$radice$m" 2>/dev/null || true
    done
}
trap smonta EXIT
trap 'exit 1' HUP INT TERM
monta /proc -t proc proc
monta /sys --bind /sys
monta /dev --bind /dev
monta /dev/pts --bind /dev/pts
# sway cannot allocate its buffers without it, and dies as soon as a window maps.
monta /dev/shm --bind /dev/shm
# The toolchain cache (scripts/cache.sh), shared with this machine, and the ready builds beside the project,
# read only, where the project inside finds them (/sidrella/../shared/cache).
cache=${SIDRELLA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/sidrella}
mkdir -p "$cache"
monta /var/cache/sidrella --bind "$cache"
condivisa=${SIDRELLA_CACHE_CONDIVISA:-$(dirname "$(pwd)")/shared/cache}
[ ! -d "$condivisa" ] || monta /shared/cache --bind -o ro "$condivisa"
cp /etc/resolv.conf "$radice/etc/resolv.conf"

# The project as it stands here. The build folders of the last run are kept for an incremental build, so
# only files that changed are written (and so made newer than what was built from them).
progetto=$radice/sidrella
nuovo=$cartella/sorgenti
rm -rf "$nuovo"
mkdir -p "$progetto" "$nuovo"
git ls-files -z --cached --others --exclude-standard | tar --null --no-recursion -T - -cf - | tar -xf - -C "$nuovo"
(cd "$progetto" && find . -path './build*' -prune -o -path ./.git -prune -o -type f -print) | while read -r f; do
    [ -e "$nuovo/$f" ] || rm -f "$progetto/$f"
done
(cd "$nuovo" && find . -type f) | while read -r f; do
    cmp -s "$nuovo/$f" "$progetto/$f" || { mkdir -p "$(dirname "$progetto/$f")" && cp -p "$nuovo/$f" "$progetto/$f" && touch "$progetto/$f"; }
done
rm -rf "$nuovo"
# A repository of its own there, committed anew at each run, so that the tests that ask git which files
# belong to the project (reuse) see the same files as here.
chroot "$radice" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    sh -c 'cd /sidrella && git init -q && git add -A && git -c user.name=ci -c user.email=ci@localhost commit -qm tree --allow-empty'

chroot "$radice" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 TERM=dumb \
    CI="${CI:-}" SIDRELLA_CACHE=/var/cache/sidrella sh -c "cd /sidrella && $comando"
