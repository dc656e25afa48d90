// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/caratteri.h"

#include <QColor>
#include <QPushButton>

#include <optional>

// A push button as the windows use them: never a window's default or cancel button, yet pressed by Space
// and by Enter while it has the focus. A held-down key presses it once, not once per auto-repeat.
// A graphical-style button paints its face in its own back colour, whatever the platform style.
class PulsanteComando : public QPushButton {
    Q_OBJECT

public:
    PulsanteComando(QWidget* finestra, const char* nome, const QRect& posto, const QString& testo,
                    const carattere_progetto& carattere = caratteri::predefinito,
                    std::optional<QColor> colore_grafico = std::nullopt);

    const carattere_progetto& carattere_di_progetto() const { return m_progetto; }

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    carattere_progetto m_progetto;
    std::optional<QColor> m_colore;
};
