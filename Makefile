# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
.PHONY: all run test test-debian13 package screenshots sanitize memcheck bench soak-wayland windows test-windows \
	web test-web screenshots-web bench-web test-under-load clean

all:
	./scripts/setup.sh

run:
	./scripts/setup.sh
	./build/sidrella

test:
	./scripts/setup.sh --test
	cd build && ctest --output-on-failure --timeout 300

# Every test again on Debian 13, in a root of its own made with debootstrap from the Debian mirror apt uses
# here (as root; the root is kept in build-debian13/ for the next run).
test-debian13:
	./scripts/debian13.sh test

# The Windows program and its installer, cross-built (build-windows/sidrella.exe and
# build-windows/sidrella-VERSION-setup.exe); the first build also builds Qt for Windows, about 20 minutes.
windows:
	./scripts/setup.sh --windows
	./scripts/windows.sh build

# Every QtTest program built for Windows, whole runs of the Windows program and its installer, under Wine.
test-windows:
	./scripts/setup.sh --windows
	./scripts/windows.sh test

# The program as a web page, in build-web/ (any static web server can serve it); the first build also builds
# Qt for the browser, 10 to 25 minutes. On Debian 12 it is built in the Debian 13 root (as root).
web:
	./scripts/web.sh build

# The rules' tests built for the browser, under Node; whole runs of the page in headless Chromium.
test-web:
	./scripts/web.sh test

# Every window in the page, under the browser's light and dark schemes, to screenshots/web/.
screenshots-web:
	./scripts/web.sh screenshots

# The page's size, start-up and memory against a bare Qt program's page (not part of the tests).
bench-web:
	./scripts/web.sh bench

package:
	./scripts/setup.sh --test
	cd build && cpack -G DEB

screenshots:
	./scripts/setup.sh
	QT_QPA_PLATFORM=offscreen QT_FONT_DPI=96 ./build/fotografie screenshots

# The toolchains in the cache outside the tree (scripts/cache.sh) stay: see the README to clear them.
clean:
	scripts/smonta.sh build-debian13
	rm -rf --one-file-system build build-sanitize build-debian13 build-windows build-web build-wasm

# Every test again, built with AddressSanitizer and UndefinedBehaviorSanitizer (the package is made from
# the release build, so its checks are not repeated here). Each test runs once: a failure is a finding.
# intercept_tls_get_addr=0: GCC 12's runtime guesses the bounds of a loaded library's thread-local block
# from glibc 2.19's layout; glibc 2.25 and later allocate the block with malloc, and when it happens to
# start 16 bytes into a page the guess is a wild range, which kills LeakSanitizer's tracer at exit
# (libjpeg, loaded with Qt's image plugins, has such a block; tst_domanda died so in 3 runs of 120 on a
# busy machine). Without the guess the blocks are still heap blocks that glibc points to, so what they
# hold is not reported as leaked.
SANITIZZATORI = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	SIDRELLA_RALLENTAMENTO=10

sanitize:
	./scripts/setup.sh --test
	cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" \
		-DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
	cmake --build build-sanitize --parallel "$$(nproc)"
	cd build-sanitize && $(SANITIZZATORI) ctest --output-on-failure --timeout 600 -LE "pacchetto|wayland"
	cd build-sanitize && $(SANITIZZATORI) ctest --output-on-failure --timeout 600 -L wayland

# Every test, then every sanitizer test, with every core kept busy by stress-ng (not part of the tests:
# a test that passes only on an idle machine fails here).
test-under-load:
	./scripts/sotto_carico.sh

# A whole scripted run (welcome box, names, twenty questions, result, both message boxes) under valgrind.
memcheck:
	./scripts/setup.sh --test
	QT_QPA_PLATFORM=offscreen valgrind --tool=memcheck --leak-check=full --errors-for-leak-kinds=definite \
		--error-exitcode=3 ./build/fotografie "$$(mktemp -d)"

# 200 whole runs by keyboard, one after another, on a headless sway through Qt's Wayland plugin, stopping at
# the first that fails (not part of the tests: a few minutes).
soak-wayland:
	./scripts/setup.sh --test
	tests/wayland/prova_di_durata_sway.sh build/sidrella data/org.sidrella.Sidrella.desktop 200

# Start-up, memory and clock against a bare Qt program, on a virtual X server (not part of the tests).
bench:
	./scripts/setup.sh --test
	tests/e2e/xvfb.sh 1280x1024x24 96 python3 tools/banco.py
