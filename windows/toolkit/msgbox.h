// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

class QObject;
class QWidget;

// The title of every message box that is given none.
inline const QString titolo_applicazione = QStringLiteral("Sidrella di astronomia");

// The buttons' return codes.
enum : int { vbOK = 1, vbCancel = 2, vbRetry = 4 };

// A message box, modal to the whole program. `flags` is a button set (0 OK, 5 Retry/Cancel) plus an icon
// (16 stop), the codes of the design platform; the program uses no others. A carriage return in `prompt`
// starts a new line. `finestra` is the window the box belongs to: the box stays above it and is its dialog
// to the window system; none only before any window exists.
// The box opens and the call returns at once; what follows the answer is `poi`, called once the box is
// gone (after the event that closed it) with the code of the button that closed it (closing it through its
// frame or Escape counts as its cancelling button). The program's windows take no input meanwhile, so nothing
// else happens in between that the user could do. `poi` belongs to `contesto`: if that object goes first, the
// box goes with it, unanswered. (A box that waited inside the call would need a nested event loop, which a
// web page can only have with its whole program rebuilt to suspend and resume itself, a third larger and
// slower.)
void MsgBox(const QString& prompt, int flags, const QString& titolo, QWidget* finestra,
            const QObject* contesto, std::function<void(int risposta)> poi);
