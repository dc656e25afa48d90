// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/tasti_tenuti.h"

#include <QKeyEvent>

bool TastiTenuti::eventFilter(QObject* oggetto, QEvent* evento) {
    const bool tasto = evento->type() == QEvent::KeyPress || evento->type() == QEvent::KeyRelease;
    // Looked at once, where the window system delivers it: the window.
    if (!tasto || !oggetto->isWindowType())
        return QObject::eventFilter(oggetto, evento);
    const auto* e = static_cast<QKeyEvent*>(evento);
    const int k = e->key();
    if (k != Qt::Key_Return && k != Qt::Key_Enter && k != Qt::Key_Space)
        return QObject::eventFilter(oggetto, evento);
    if (evento->type() == QEvent::KeyRelease)
        m_ultimo_rilascio.insert(k, e->timestamp());
    else if (!e->isAutoRepeat() && e->timestamp() != 0 && m_ultimo_rilascio.value(k) == e->timestamp())
        return true; // a repeat of a key still held down
    return QObject::eventFilter(oggetto, evento);
}
