# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads a Qt program's Wayland protocol log (WAYLAND_DEBUG=1) and prints, tab-separated, what the
# compositor and the program have said so far about the keyboard focus: how many times a surface was given
# it, then the title, app id and parent's title of the toplevel that has it now (empty when none does).

function numero(testo, prefisso,   i) {
    i = index(testo, prefisso)
    return i ? substr(testo, i + length(prefisso)) + 0 : -1
}
function tra_virgolette(testo,   i, j) {
    i = index(testo, "(\"")
    j = length(testo)
    while (j > i && substr(testo, j, 2) != "\")")
        j--
    return substr(testo, i + 2, j - i - 2)
}
# libwayland 1.22 and later name an object interface#id where older ones wrote interface@id.
{ gsub(/#/, "@") }
/ -> xdg_wm_base@[0-9]+\.get_xdg_surface\(/ { superficie_di[numero($0, "xdg_surface@")] = numero($0, "wl_surface@") }
/ -> xdg_surface@[0-9]+\.get_toplevel\(/ {
    t = numero($0, "xdg_toplevel@")
    s = superficie_di[numero($0, " -> xdg_surface@")]
    finestra_di[s] = t
    titolo[t] = ""; app[t] = ""; genitore[t] = ""
}
/ -> xdg_toplevel@[0-9]+\.set_title\(/ { titolo[numero($0, " -> xdg_toplevel@")] = tra_virgolette($0) }
/ -> xdg_toplevel@[0-9]+\.set_app_id\(/ { app[numero($0, " -> xdg_toplevel@")] = tra_virgolette($0) }
/ -> xdg_toplevel@[0-9]+\.set_parent\(/ {
    t = numero($0, " -> xdg_toplevel@")
    genitore[t] = index($0, "(nil)") ? "" : numero($0, "set_parent(xdg_toplevel@")
}
/ wl_keyboard@[0-9]+\.enter\(/ { ingressi++; fuoco = finestra_di[numero($0, "wl_surface@")] }
/ wl_keyboard@[0-9]+\.leave\(/ { fuoco = "" }
END {
    g = fuoco != "" ? genitore[fuoco] : ""
    printf "%d\t%s\t%s\t%s\n", ingressi, fuoco != "" ? titolo[fuoco] : "", fuoco != "" ? app[fuoco] : "", g != "" ? titolo[g] : ""
}
