// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/casella_immagine.h"

#include "toolkit/twips.h"

#include <QPainter>

CasellaImmagine::CasellaImmagine(QWidget* finestra, const char* nome, const QRect& posto,
                                 const QString& immagine, const QString& descrizione)
    : QFrame(finestra)
    , m_immagine(immagine) {
    setObjectName(QString::fromLatin1(nome));
    setGeometry(posto);
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(descrizione);
}

void CasellaImmagine::paintEvent(QPaintEvent* e) {
    // The frame is drawn first. The picture is then clipped to the contents rectangle, so it never
    // covers the sunken border.
    QFrame::paintEvent(e);
    QPainter p(this);
    const QRect dentro = contentsRect();
    p.setClipRect(dentro);
    // At the picture's designed size; on a denser screen its pixels grow whole, never blurred.
    const QImage& i = m_immagine.immagine();
    // twips::immagine turns the image's size into the rectangle it fills, so the drawn size
    // follows that conversion rather than the image's raw pixels.
    p.drawImage(QRect(dentro.topLeft(), twips::immagine(i.size())), i);
}

void CasellaImmagine::hideEvent(QHideEvent* e) {
    // Each hide calls rilascia on the resource before the frame's own handling. The next paint
    // asks for the picture again through immagine().
    m_immagine.rilascia();
    QFrame::hideEvent(e);
}
