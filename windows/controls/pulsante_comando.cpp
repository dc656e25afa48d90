// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/pulsante_comando.h"

#include "controls/aspetto.h"
#include "toolkit/input_nascosto.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

PulsanteComando::PulsanteComando(QWidget* finestra, const char* nome, const QRect& posto,
                                 const QString& testo, const carattere_progetto& carattere,
                                 std::optional<QColor> colore_grafico)
    : QPushButton(testo, finestra)
    , m_progetto(carattere)
    , m_colore(colore_grafico) {
    colloca(this, nome, posto, carattere);
    // Auto-default lets Enter press the button while it has the focus. Turning default off keeps
    // it from being pressed by Enter from elsewhere in the window.
    setAutoDefault(true);
    setDefault(false);
}

void PulsanteComando::keyPressEvent(QKeyEvent* e) {
    const bool invio = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // Repeated Enter presses from a held key are accepted and dropped, so they reach neither the
    // button nor its parent.
    if (invio && e->isAutoRepeat()) {
        e->accept();
        return;
    }
    QPushButton::keyPressEvent(e);
}

void PulsanteComando::paintEvent(QPaintEvent* e) {
    // A button without a graphical colour is left wholly to the platform style.
    if (!m_colore) {
        QPushButton::paintEvent(e);
        return;
    }
    QPainter p(this);
    const QBrush faccia(*m_colore);
    // A Windows-style bevel, drawn sunken while the button is down, with its face filled in the
    // button's own colour.
    qDrawWinButton(&p, rect(), palette(), isDown(), &faccia);
    p.setFont(font());
    p.setPen(colore_testo(this, *m_colore));
    // The text sits 2 px inside the bevel and moves 1 px right and down while pressed, so it seems
    // to sink with the face.
    const QRect interno = rect().adjusted(2, 2, -2, -2).translated(isDown() ? QPoint(1, 1) : QPoint());
    p.drawText(interno, Qt::AlignCenter | Qt::TextShowMnemonic, text());
    if (hasFocus()) {
        QStyleOptionFocusRect fuoco;
        fuoco.initFrom(this);
        // The focus rectangle lies 4 px inside the edge, within the bevel and around the text.
        fuoco.rect = rect().adjusted(4, 4, -4, -4);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &fuoco, &p, this);
    }
}

bool PulsanteComando::event(QEvent* e) {
    // When the check returns true, the event counts as handled and never reaches the button's own
    // handling.
    if (input_a_finestra_nascosta(this, e))
        return true;
    return QPushButton::event(e);
}
