// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/caratteri.h"

#include <QRadioButton>

// An option button whose caption wraps at word boundaries within its width, as the question windows'
// long answers need. It is a real radio button: grouping, arrow keys, focus, the disabled state and
// what a screen reader hears come from QRadioButton. The whole control, not just the mark, takes clicks.
// As on the desktop the windows were drawn for, a group is one tab stop, entered at its selected option.
// Choosing an answer is final, so the arrow keys only move the focus between the answers; Space (or a
// click) chooses the focused one.
class PulsanteOpzione : public QRadioButton {
    Q_OBJECT

public:
    PulsanteOpzione(QWidget* finestra, const char* nome, const QRect& posto,
                    const carattere_progetto& carattere, const QString& testo);

    const carattere_progetto& carattere_di_progetto() const { return m_progetto; }
    QFont carattere_disegnato() const;
    // Where the caption is drawn: right of the mark, the full height of the control.
    QRect spazio_testo() const;

    // Where Tab (`avanti`) or Shift+Tab takes the focus from `da` within its window, with each answer
    // group one stop entered at its selected answer; nullptr when nothing else can take it. Chosen before
    // the focus moves, so that the focus lands once, where it stays, and is announced there.
    static QWidget* fermata_di_tab(QWidget* da, bool avanti);

    // The answers of a window, top to bottom.
    static QList<PulsanteOpzione*> risposte(const QWidget* finestra);

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool hitButton(const QPoint& pos) const override;

private:
    QRect rettangolo_segno() const;

    carattere_progetto m_progetto;
};
