// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/fotogramma_wayland.h"

#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QVersionNumber>
#include <QWindow>

#include <dlfcn.h>

namespace {

// How long the plugin itself waits for a frame's answer before it takes the compositor for one that does
// not answer (QWaylandWindow's frame callback timeout, 100 ms unless the environment says otherwise).
int limite_ms() {
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("QT_WAYLAND_FRAME_CALLBACK_TIMEOUT", &ok);
    return ok && ms > 0 ? ms : 100;
}

// What is needed of the plugin and of libwayland, looked up at run time in the libraries that the plugin
// has loaded: the program links neither, and where one is missing the hiding is left as it is. The
// plugin's members are called with their object as the first argument.
struct Plugin {
    // QtWaylandClient::QWaylandWindow::waitForFrameSync(int ms): waits until no frame callback of the
    // window is pending, or the milliseconds have passed.
    bool (*attendi_fotogramma)(QObject* finestra_wayland, int ms);
    // QtWaylandClient::QWaylandNativeInterface::nativeResourceForIntegration(const QByteArray&).
    void* (*risorsa)(void* interfaccia, const QByteArray& nome);
    int (*invia_richieste)(void* display); // wl_display_flush
};

void* simbolo_caricato(const char* libreria, const char* simbolo) {
    void* l = dlopen(libreria, RTLD_LAZY | RTLD_NOLOAD);
    if (l == nullptr)
        return nullptr;
    void* f = dlsym(l, simbolo);
    dlclose(l); // the plugin keeps it loaded
    return f;
}

bool trova(Plugin& p) {
    p.attendi_fotogramma = reinterpret_cast<decltype(p.attendi_fotogramma)>(simbolo_caricato(
        "libQt6WaylandClient.so.6", "_ZN15QtWaylandClient14QWaylandWindow16waitForFrameSyncEi"));
    p.risorsa = reinterpret_cast<decltype(p.risorsa)>(simbolo_caricato(
        "libQt6WaylandClient.so.6",
        "_ZN15QtWaylandClient23QWaylandNativeInterface28nativeResourceForIntegrationERK10QByteArray"));
    p.invia_richieste = reinterpret_cast<decltype(p.invia_richieste)>(
        simbolo_caricato("libwayland-client.so.0", "wl_display_flush"));
    return p.attendi_fotogramma != nullptr && p.risorsa != nullptr && p.invia_richieste != nullptr;
}

// The plugin's window behind `finestra`. In these versions a QWaylandWindow derives from QObject first
// and from QPlatformWindow second, and QWindow::handle() points at the second part.
QObject* finestra_wayland(const QWindow* finestra) {
    auto* piattaforma = reinterpret_cast<char*>(finestra->handle());
    if (piattaforma == nullptr)
        return nullptr;
    auto* oggetto = reinterpret_cast<QObject*>(piattaforma - sizeof(QObject));
    return oggetto->inherits("QtWaylandClient::QWaylandWindow") ? oggetto : nullptr;
}

// Installed on the application: follows every window from the moment it has a window-system side, and
// holds its hiding until its frame is answered. QWindow announces the change of visibility before it
// hides its platform window.
class AttesaPrimaDiNascondere : public QObject {
public:
    AttesaPrimaDiNascondere(QObject* genitore, const Plugin& plugin, void* display)
        : QObject(genitore)
        , m_plugin(plugin)
        , m_display(display) {}

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() == QEvent::PlatformSurface &&
            static_cast<QPlatformSurfaceEvent*>(evento)->surfaceEventType() ==
                QPlatformSurfaceEvent::SurfaceCreated)
            if (auto* finestra = qobject_cast<QWindow*>(oggetto))
                connect(finestra, &QWindow::visibleChanged, this, &AttesaPrimaDiNascondere::visibilita,
                        Qt::UniqueConnection);
        return QObject::eventFilter(oggetto, evento);
    }

private:
    void visibilita(bool visibile) {
        const auto* finestra = qobject_cast<QWindow*>(sender());
        if (visibile || finestra == nullptr)
            return;
        if (QObject* f = finestra_wayland(finestra)) {
            // The window's last frame may still wait among the requests not yet sent, where the
            // compositor cannot answer it.
            m_plugin.invia_richieste(m_display);
            m_plugin.attendi_fotogramma(f, m_limite_ms);
        }
    }

    Plugin m_plugin;
    void* m_display;
    int m_limite_ms = limite_ms();
};

} // namespace

void nascondi_a_fotogramma_concluso(QGuiApplication& app) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ||
        QVersionNumber::fromString(QString::fromLatin1(qVersion())) >= QVersionNumber(6, 4, 3))
        return;
    Plugin plugin{};
    if (!trova(plugin))
        return;
    void* display =
        plugin.risorsa(QGuiApplication::platformNativeInterface(), QByteArrayLiteral("wl_display"));
    if (display != nullptr)
        app.installEventFilter(new AttesaPrimaDiNascondere(&app, plugin, display));
}
