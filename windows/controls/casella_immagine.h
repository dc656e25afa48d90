// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/immagine_risorsa.h"

#include <QFrame>

// A picture box: shows its picture at the picture's own size from the inner top-left corner, cut at the
// inner edges of its sunken frame. It can take the focus and reacts to nothing. A screen reader hears it
// as a graphic with its accessible name.
class CasellaImmagine : public QFrame {
    Q_OBJECT

public:
    CasellaImmagine(QWidget* finestra, const char* nome, const QRect& posto, const QString& immagine,
                    const QString& descrizione);

    const QImage& immagine() { return m_immagine.immagine(); }
    bool immagine_leggibile() const { return m_immagine.leggibile(); }

protected:
    void paintEvent(QPaintEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    ImmagineRisorsa m_immagine;
};
