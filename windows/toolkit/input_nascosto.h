// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QEvent>
#include <QWidget>

// Whether `e` is mouse or keyboard input that reached a control of a window already hidden. The window
// system can still deliver input queued for a window just before a step hid it (the second click of a
// fast double click); it must not press that window's buttons a second time.
inline bool input_a_finestra_nascosta(const QWidget* controllo, const QEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return !controllo->window()->isVisible();
    default:
        return false;
    }
}
