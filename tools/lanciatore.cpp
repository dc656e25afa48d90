// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

// A stand-in for a desktop's launcher on Wayland, as GNOME's shell or a dock is to the program: a window
// filling the output that, when clicked, asks the compositor for an activation token for the given app id
// (xdg-activation, with the click's serial) and prints it on a line of its own. A program started with
// that token in XDG_ACTIVATION_TOKEN may take the keyboard from it, as one started from the desktop's menu
// may. It prints "pronto" once its window is on screen, "puntatore" when the pointer enters it, and runs
// until it is stopped.
// Usage: lanciatore APP_ID

#include "xdg-activation-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

#include <wayland-client.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

struct Lanciatore {
    const char* app_id = nullptr;
    wl_compositor* compositore = nullptr;
    wl_shm* shm = nullptr;
    wl_seat* seat = nullptr;
    xdg_wm_base* base = nullptr;
    xdg_activation_v1* attivazione = nullptr;
    wl_surface* superficie = nullptr;
    wl_pointer* puntatore = nullptr;
    int larghezza = 0;
    int altezza = 0;
    bool pronto = false;
    bool chiesto = false;
};

// A white picture of the window's size.
wl_buffer* disegna(Lanciatore& l) {
    const int passo = l.larghezza * 4;
    const int misura = passo * l.altezza;
    const int fd = memfd_create("lanciatore", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, misura) != 0)
        return nullptr;
    void* pixel = mmap(nullptr, static_cast<std::size_t>(misura), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (pixel == MAP_FAILED) {
        close(fd);
        return nullptr;
    }
    std::memset(pixel, 0xff, static_cast<std::size_t>(misura));
    munmap(pixel, static_cast<std::size_t>(misura));
    wl_shm_pool* vasca = wl_shm_create_pool(l.shm, fd, misura);
    wl_buffer* buffer =
        wl_shm_pool_create_buffer(vasca, 0, l.larghezza, l.altezza, passo, WL_SHM_FORMAT_XRGB8888);
    wl_shm_pool_destroy(vasca);
    close(fd);
    return buffer;
}

void globale(void* dati, wl_registry* registro, uint32_t nome, const char* interfaccia, uint32_t) {
    auto& l = *static_cast<Lanciatore*>(dati);
    const auto lega = [&](const wl_interface* tipo) { return wl_registry_bind(registro, nome, tipo, 1); };
    if (std::strcmp(interfaccia, wl_compositor_interface.name) == 0)
        l.compositore = static_cast<wl_compositor*>(lega(&wl_compositor_interface));
    else if (std::strcmp(interfaccia, wl_shm_interface.name) == 0)
        l.shm = static_cast<wl_shm*>(lega(&wl_shm_interface));
    else if (std::strcmp(interfaccia, wl_seat_interface.name) == 0 && !l.seat)
        l.seat = static_cast<wl_seat*>(lega(&wl_seat_interface));
    else if (std::strcmp(interfaccia, xdg_wm_base_interface.name) == 0)
        l.base = static_cast<xdg_wm_base*>(lega(&xdg_wm_base_interface));
    else if (std::strcmp(interfaccia, xdg_activation_v1_interface.name) == 0)
        l.attivazione = static_cast<xdg_activation_v1*>(lega(&xdg_activation_v1_interface));
}

void globale_tolto(void*, wl_registry*, uint32_t) {}

const wl_registry_listener ascolta_registro = {.global = globale, .global_remove = globale_tolto};

void ping(void*, xdg_wm_base* base, uint32_t serial) {
    xdg_wm_base_pong(base, serial);
}

const xdg_wm_base_listener ascolta_base = {.ping = ping};

void configura_superficie(void* dati, xdg_surface* xs, uint32_t serial) {
    auto& l = *static_cast<Lanciatore*>(dati);
    xdg_surface_ack_configure(xs, serial);
    if (l.larghezza <= 0 || l.altezza <= 0) {
        l.larghezza = 640;
        l.altezza = 480;
    }
    wl_buffer* buffer = disegna(l);
    if (!buffer)
        return;
    wl_surface_attach(l.superficie, buffer, 0, 0);
    wl_surface_damage(l.superficie, 0, 0, l.larghezza, l.altezza);
    wl_surface_commit(l.superficie);
    if (!l.pronto) {
        l.pronto = true;
        std::printf("pronto\n");
        std::fflush(stdout);
    }
}

const xdg_surface_listener ascolta_superficie = {.configure = configura_superficie};

void configura_finestra(void* dati, xdg_toplevel*, int32_t larghezza, int32_t altezza, wl_array*) {
    auto& l = *static_cast<Lanciatore*>(dati);
    if (larghezza > 0 && altezza > 0) {
        l.larghezza = larghezza;
        l.altezza = altezza;
    }
}

void chiudi_finestra(void*, xdg_toplevel*) {}

// Bound at version 1, so only a listener's first members are ever called; the later ones, which differ
// between libwayland's versions, stay null.
const xdg_toplevel_listener ascolta_finestra = [] {
    xdg_toplevel_listener a{};
    a.configure = configura_finestra;
    a.close = chiudi_finestra;
    return a;
}();

void gettone_fatto(void*, xdg_activation_token_v1* gettone, const char* testo) {
    std::printf("%s\n", testo);
    std::fflush(stdout);
    xdg_activation_token_v1_destroy(gettone);
}

const xdg_activation_token_v1_listener ascolta_gettone = {.done = gettone_fatto};

// The pointer is over the window, and a click will reach it.
void entra(void*, wl_pointer*, uint32_t, wl_surface*, wl_fixed_t, wl_fixed_t) {
    std::printf("puntatore\n");
    std::fflush(stdout);
}
void esce(void*, wl_pointer*, uint32_t, wl_surface*) {}
void muove(void*, wl_pointer*, uint32_t, wl_fixed_t, wl_fixed_t) {}
void asse(void*, wl_pointer*, uint32_t, uint32_t, wl_fixed_t) {}

// The click: the token is asked with its serial, as a launcher asks it for the click that starts a program.
void pulsante(void* dati, wl_pointer*, uint32_t serial, uint32_t, uint32_t, uint32_t stato) {
    auto& l = *static_cast<Lanciatore*>(dati);
    if (stato != WL_POINTER_BUTTON_STATE_PRESSED || l.chiesto)
        return;
    l.chiesto = true;
    xdg_activation_token_v1* gettone = xdg_activation_v1_get_activation_token(l.attivazione);
    xdg_activation_token_v1_add_listener(gettone, &ascolta_gettone, &l);
    xdg_activation_token_v1_set_serial(gettone, serial, l.seat);
    xdg_activation_token_v1_set_surface(gettone, l.superficie);
    xdg_activation_token_v1_set_app_id(gettone, l.app_id);
    xdg_activation_token_v1_commit(gettone);
}

const wl_pointer_listener ascolta_puntatore = [] {
    wl_pointer_listener a{};
    a.enter = entra;
    a.leave = esce;
    a.motion = muove;
    a.button = pulsante;
    a.axis = asse;
    return a;
}();

void capacita(void* dati, wl_seat* seat, uint32_t capacita) {
    auto& l = *static_cast<Lanciatore*>(dati);
    if ((capacita & WL_SEAT_CAPABILITY_POINTER) && !l.puntatore) {
        l.puntatore = wl_seat_get_pointer(seat);
        wl_pointer_add_listener(l.puntatore, &ascolta_puntatore, &l);
    }
}

const wl_seat_listener ascolta_seat = [] {
    wl_seat_listener a{};
    a.capabilities = capacita;
    return a;
}();

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: lanciatore APP_ID\n");
        return 2;
    }
    Lanciatore l;
    l.app_id = argv[1];
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "lanciatore: no Wayland display\n");
        return 1;
    }
    wl_registry* registro = wl_display_get_registry(display);
    wl_registry_add_listener(registro, &ascolta_registro, &l);
    wl_display_roundtrip(display);
    if (!l.compositore || !l.shm || !l.seat || !l.base || !l.attivazione) {
        std::fprintf(stderr, "lanciatore: the compositor lacks a global it needs (xdg-activation?)\n");
        return 1;
    }
    xdg_wm_base_add_listener(l.base, &ascolta_base, &l);
    wl_seat_add_listener(l.seat, &ascolta_seat, &l);

    l.superficie = wl_compositor_create_surface(l.compositore);
    xdg_surface* xs = xdg_wm_base_get_xdg_surface(l.base, l.superficie);
    xdg_surface_add_listener(xs, &ascolta_superficie, &l);
    xdg_toplevel* finestra = xdg_surface_get_toplevel(xs);
    xdg_toplevel_add_listener(finestra, &ascolta_finestra, &l);
    xdg_toplevel_set_title(finestra, "lanciatore");
    xdg_toplevel_set_app_id(finestra, "lanciatore");
    // Filling the output, so that a click anywhere lands on it.
    xdg_toplevel_set_fullscreen(finestra, nullptr);
    wl_surface_commit(l.superficie);

    while (wl_display_dispatch(display) != -1) {
    }
    return 0;
}
