// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

// What was seen of a message box before it was answered.
struct BoxVisto {
    QString titolo;
    QString testo;
    QMessageBox::Icon icona = QMessageBox::NoIcon;
    QStringList pulsanti;
    QString finestra; // the object name of the window it belongs to (its parent); empty for none
    int volte = 0;
};

// Answers the next modal message box as soon as it is up, by pressing `pulsante` (or by closing it through
// its frame when `pulsante` is NoButton), after recording what it showed and running `prima` on it.
// It waits at most `attesa_ms` for the box and answers one box only. It lives on the caller's stack, so a
// box that never came up cannot be answered by a responder left over from an earlier step; what went wrong
// is in `errore()`.
class RispostaAlBox : public QObject {
public:
    using Azione = std::function<void(QMessageBox&)>;

    explicit RispostaAlBox(QMessageBox::StandardButton pulsante, BoxVisto* visto = nullptr, Azione prima = {},
                           int attesa_ms = 10000);

    // Whether the box has been answered as asked, waiting for it as long as the responder waits (the box
    // opens and is answered while the event loop runs).
    bool risposto();
    // Empty once a box has been answered as asked; otherwise why not.
    QString errore() const;

private:
    void guarda();

    QMessageBox::StandardButton m_pulsante;
    BoxVisto* m_visto;
    Azione m_prima;
    QTimer m_giro;
    QTimer m_scadenza;
    bool m_risposto = false;
    QString m_errore;
};
