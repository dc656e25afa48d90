// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window test keeps each library it loads until the process exits. A toolkit that ends may unload
// what it loaded, as EGL unloads Mesa's graphics driver; LeakSanitizer looks for leaks only after that, at
// exit, when whatever the library's globals pointed to reads as leaked, from a module the report can no
// longer name: no suppression could match it, and what is reported depends on the machine's driver and
// processor. Kept loaded, its globals are scanned like any other library's.
// Unloading libraries is nothing these tests check. The executable's own dlclose comes before the C
// library's for every caller (CMake exports it from each window test).

#include <dlfcn.h>

extern "C" int dlclose(void* /*libreria*/) noexcept {
    return 0;
}
