#!/bin/sh
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# Undoes every mount under the folders given, deepest first, so that removing them removes only their own
# files: a bound folder of the same filesystem (the toolchain cache in the Debian 13 root) would otherwise be
# emptied with them, even by rm --one-file-system.
for cartella in "$@"; do
    [ -d "$cartella" ] || continue
    cartella=$(realpath "$cartella")
    findmnt -rn -o TARGET | awk -v c="$cartella/" 'index($0 "/", c) == 1' | sort -r | while read -r punto; do
        umount -l "$punto"
    done
done
