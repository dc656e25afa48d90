#!/bin/sh
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# Every test (make test), then every test of the sanitizer build (make sanitize), while busy processes
# keep every core loaded, as on a shared machine: stress-ng at normal priority, a CPU worker a core and a
# memory worker that keeps touching a tenth of the memory. A test that passes only on an idle machine
# fails here. The load is started and stopped here, whatever happens.
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh --test >/dev/null

stress-ng --cpu "$(nproc)" --vm 1 --vm-bytes 10% --timeout 0 --quiet &
carico=$!
trap 'kill "$carico" 2>/dev/null || true; wait "$carico" 2>/dev/null || true' EXIT
trap 'exit 1' HUP INT TERM
echo "sotto_carico.sh: $(nproc) CPU workers and a memory worker running (stress-ng, process $carico)"
make test
make sanitize
