// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/caratteri.h"

#include <QLabel>

// A label of fixed size: its text wraps at word boundaries from the top and is drawn in the system
// button-text colour where that stands out from the label's background (see colore_testo). A designed text
// that would not fit is drawn just small enough to show whole; a text that comes from the user
// (`Adattamento::taglia`) is cut off at the label's edges instead.
class Etichetta : public QLabel {
    Q_OBJECT

public:
    enum class Sfondo { opaco, trasparente };
    enum class Adattamento { riduci, taglia };

    Etichetta(QWidget* finestra, const char* nome, const QRect& posto, const carattere_progetto& carattere,
              Qt::Alignment allineamento, const QString& testo = {}, Sfondo sfondo = Sfondo::opaco,
              Adattamento adattamento = Adattamento::riduci);

    const carattere_progetto& carattere_di_progetto() const { return m_progetto; }
    // The font the current text is drawn in.
    QFont carattere_disegnato() const;
    // What is laid out and drawn: all of a designed text, as much of a user's text as could show.
    QString testo_visibile() const;
    // What a transparent label's text is read against: the ground of whatever lies behind it.
    void imposta_sfondo_dietro(const QColor& colore) { m_dietro = colore; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    carattere_progetto m_progetto;
    Adattamento m_adattamento;
    QColor m_dietro = Qt::white;
};
