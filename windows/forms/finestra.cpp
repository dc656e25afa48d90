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

void Finestra::mostra() {
    if (m_programma.terminato()) // a run-time error ended the program while this window was being made
        return;
    if (m_volte_mostrata++ == 0) {
        if (m_posto == Posto::centrato) {
            const QRect schermo = screen()->availableGeometry();
            move(schermo.center() - QPoint(m_client.width() / 2, m_client.height() / 2));
        }
        if (m_stato == Stato::massimizzata)
            setWindowState(windowState() | Qt::WindowMaximized);
        QWidget* primo = nextInFocusChain();
        while (primo != this && !(primo->isEnabled() && (primo->focusPolicy() & Qt::TabFocus)))
            primo = primo->nextInFocusChain();
        if (primo != this)
            primo->setFocus();
    }
    show();
    activateWindow();
}

void Finestra::nascondi() {
    hide();
    // A window passed is never shown again, yet it lives on with everything it holds. Its window-system
    // side (above all its backing store, a screenful of pixels for a maximized window) is released, once
    // the event that hid it has been handled.
    QTimer::singleShot(0, this, [this] {
        if (isHidden())
            destroy();
    });
}

void Finestra::closeEvent(QCloseEvent* e) {
    e->ignore();
    m_programma.termina(0);
}
