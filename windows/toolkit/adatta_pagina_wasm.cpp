// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/adatta_pagina.h"

#include "toolkit/schermo_qt_wasm.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

#include <emscripten/val.h>

#include <algorithm>
#include <string>

namespace {

// The frame Qt draws around a window in the page, in the page's pixels (a border of 4, a title bar of 22):
// the measure of a frame that is not on screen yet, whose elements cannot be measured.
constexpr QMargins cornice_di_qt(4, 26, 4, 4);

// What of a window must lie inside the page, in the program's pixels from its client area's corner: the
// window at its size (a maximized window's is the size its design prefers) and every control in it.
QSize estensione(const QWidget* w) {
    const QSize dimensioni = w->isMaximized() || w->isFullScreen() ? w->sizeHint() : w->size();
    const QRect r = QRect(QPoint(0, 0), dimensioni).united(w->childrenRect());
    return {r.right() + 1, r.bottom() + 1};
}

QMargins cornice(const QWidget* w) {
    const QWindow* f = w->windowHandle();
    if (f == nullptr || f->handle() == nullptr || !f->isVisible())
        return cornice_di_qt;
    const QMargins m = f->handle()->frameMargins();
    return m.isNull() ? cornice_di_qt : m;
}

bool finestra_sullo_schermo(const QWidget* w) {
    return w->isVisible() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip;
}

// The share of a page's pixel that a pixel of the program gets: 1, or less where a window on screen does not
// fit the page with its frame. The frame is the page's own and keeps its size.
qreal scala_per(QSize pagina) {
    qreal scala = 1;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (!finestra_sullo_schermo(w))
            continue;
        const QSize e = estensione(w);
        if (e.isEmpty())
            continue;
        const QMargins m = cornice(w);
        scala = std::min({scala, qreal(pagina.width() - m.left() - m.right()) / e.width(),
                          qreal(pagina.height() - m.top() - m.bottom()) / e.height()});
    }
    // Never nothing: a page too small for any window still shows a (tiny) one, which the user can zoom.
    return std::max(scala, qreal(0.05));
}

// The screen scaled by `scala`: windows at their own size keep it in the program's pixels and stand in the
// middle of the page, frame included; maximized ones fill the page again; all are drawn anew at the density
// they now have.
void applica(QScreen* schermo, qreal scala) {
    struct Normale {
        QWindow* finestra;
        QSize dimensioni;
    };
    std::vector<Normale> normali;
    const auto finestre = QGuiApplication::topLevelWindows();
    for (QWindow* f : finestre)
        if (f->handle() != nullptr && !(f->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            normali.push_back({f, f->size()});

    QHighDpiScaling::setScreenFactor(schermo, scala);

    const QRect area = schermo->availableGeometry();
    for (const auto& [f, dimensioni] : normali) {
        const QMargins m = f->isVisible() ? f->frameMargins() : QMargins();
        const QSize con_cornice = dimensioni.grownBy(m);
        const QPoint angolo(area.x() + std::max(0, (area.width() - con_cornice.width()) / 2) + m.left(),
                            area.y() + std::max(0, (area.height() - con_cornice.height()) / 2) + m.top());
        f->handle()->setGeometry(QHighDpi::toNativeWindowGeometry(QRect(angolo, dimensioni), f));
    }
    for (QWindow* f : finestre) {
        if (f->handle() == nullptr)
            continue;
        if (f->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen))
            f->handle()->setGeometry(f->handle()->geometry()); // the platform fills the page anew
        QWindowSystemInterface::handleWindowDevicePixelRatioChanged<
            QWindowSystemInterface::SynchronousDelivery>(f);
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->update();
}

class Adattamento : public QObject {
public:
    explicit Adattamento(QGuiApplication& app)
        : QObject(&app) {
        m_rinviato.setSingleShot(true);
        m_rinviato.setInterval(0);
        connect(&m_rinviato, &QTimer::timeout, this, &Adattamento::adatta);
        if (QScreen* s = QGuiApplication::primaryScreen())
            connect(s, &QScreen::geometryChanged, &m_rinviato, qOverload<>(&QTimer::start));
        app.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!o->isWidgetType() || !static_cast<QWidget*>(o)->isWindow())
            return false;
        switch (e->type()) {
        case QEvent::Show:
            // Before the window is on the page: it appears at its share at once.
            adatta();
            break;
        case QEvent::Hide:   // the next window, or the one under a box, may get a larger share
        case QEvent::Resize: // a message box takes its size as it is shown
            m_rinviato.start();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void adatta() {
        QScreen* schermo = QGuiApplication::primaryScreen();
        if (schermo == nullptr || schermo->handle() == nullptr)
            return;
        const QSize pagina = schermo->handle()->geometry().size(); // in the page's pixels
        if (pagina.isEmpty())
            return;
        const qreal scala = scala_per(pagina);
        if (qFuzzyCompare(scala, QHighDpiScaling::factor(schermo)) && pagina == m_pagina)
            return;
        m_pagina = pagina;
        applica(schermo, scala);
        // The page's own parts of the windows (their frames' captions) follow the program's size; and the
        // page can tell which size of itself the program has last fitted.
        const emscripten::val radice = schermo_di_qt();
        if (!radice.isNull()) {
            emscripten::val contenitore = radice["host"];
            contenitore["style"].call<void>("setProperty", std::string("--sidrella-scala"),
                                            std::to_string(scala));
            contenitore["dataset"].set("sidrellaPagina", std::to_string(pagina.width()) + "x" +
                                                             std::to_string(pagina.height()));
        }
    }

    QTimer m_rinviato;
    QSize m_pagina;
};

} // namespace

void adatta_alla_pagina(QGuiApplication& app) {
    new Adattamento(app);
}
