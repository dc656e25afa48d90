// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

// The title of every message box that is given none.
inline const QString titolo_applicazione = QStringLiteral("Sidrella di astronomia");

// The buttons' return codes.
enum : int { vbOK = 1, vbCancel = 2, vbRetry = 4 };

// A modal message box. `flags` is a button set (0 OK, 5 Retry/Cancel) plus an icon (16 stop), the codes
// of the design platform; the program uses no others. A carriage return in `prompt` starts a new line.
// Returns the code of the button that closed the box; closing it through its frame or Escape counts as
// its cancelling button. `finestra` is the window the box belongs to: the box stays above it and is its
// dialog to the window system; none only before any window exists.
int MsgBox(const QString& prompt, int flags = 0, const QString& titolo = {}, QWidget* finestra = nullptr);
