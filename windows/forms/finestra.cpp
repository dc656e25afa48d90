// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/finestra.h"

#include "controls/aspetto.h"
#include "forms/programma.h"
#include "toolkit/twips.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

Finestra::Finestra(Programma& programma, const char* nome, const QString& didascalia, QSize client_twips,
                   Stato stato, Posto posto)
    : m_programma(programma)
    , m_client(twips::in_pixel(client_twips))
    , m_stato(stato)
    , m_posto(posto) {
    setObjectName(QString::fromLatin1(nome));
    setWindowTitle(didascalia);
    sfondo_bianco(this);
    resize(m_client);
}

// Where a window of that size stands centred on the screen.
QPoint Finestra::centro_per(QSize dimensioni) const {
    const QRect schermo = screen()->availableGeometry();
    return {schermo.x() + (schermo.width() - dimensioni.width()) / 2,
            schermo.y() + (schermo.height() - dimensioni.height()) / 2};
}

void Finestra::mostra() {
    if (m_programma.terminato()) // a run-time error ended the program while this window was being made
        return;
    if (m_volte_mostrata++ == 0) {
        if (m_posto == Posto::centrato) {
            move(centro_per(m_client));
            m_centra_con_cornice = QGuiApplication::platformName() == QLatin1String("xcb");
        }
        if (m_stato == Stato::massimizzata)
            setWindowState(windowState() | Qt::WindowMaximized);
        QWidget* primo = nextInFocusChain();
        while (primo != this && !(primo->isEnabled() && (primo->focusPolicy() & Qt::TabFocus)))
            primo = primo->nextInFocusChain();
        if (primo != this)
            primo->setFocus();
    }
    // In the state the design gives it: show() would leave that to the platform, and Qt's browser platform
    // shows every window full screen.
    setVisible(true);
    activateWindow();
}

void Finestra::nascondi() {
    if (m_programma.terminato()) // the run's end hides every window; a run-time error's box is still up
        return;
    hide();
    // A window passed is never shown again, yet it lives on with everything it holds. Its window-system
    // side (above all its backing store, a screenful of pixels for a maximized window) is released, once
    // the event that hid it has been handled.
    QTimer::singleShot(0, this, [this] {
        if (isHidden())
            destroy();
    });
}

bool Finestra::event(QEvent* e) {
    const auto t = e->type();
    const bool spostata = t == QEvent::Move || t == QEvent::Resize || t == QEvent::WindowStateChange;
    // Restored to its designed size: centre it by its frame, checking again for a moment while the window
    // manager's frame extents settle (a maximized window's frame may differ from a restored one's).
    if (m_centra_con_cornice && spostata && isVisible() && windowState() == Qt::WindowNoState &&
        size() == m_client) {
        m_centra_con_cornice = false;
        auto* verifica = new QTimer(this);
        verifica->setInterval(40);
        connect(verifica, &QTimer::timeout, this, [this, verifica, volte = 0]() mutable {
            const QRect cornice = frameGeometry();
            if (cornice.size() != size() && windowState() == Qt::WindowNoState &&
                cornice.topLeft() != centro_per(cornice.size()))
                move(centro_per(cornice.size()));
            if (++volte == 10)
                verifica->deleteLater();
        });
        verifica->start();
    }
    return QWidget::event(e);
}

void Finestra::closeEvent(QCloseEvent* e) {
    e->ignore();
    m_programma.termina(0);
}
