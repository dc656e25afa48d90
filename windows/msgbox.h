#pragma once

#include <QString>

// The title of every message box that is given none.
inline const QString titolo_applicazione = QStringLiteral("Sidrella di astronomia");

// The buttons' return codes.
enum : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// A modal message box. `flags` is a button set (0 OK, 1 OK/Cancel, 2 Abort/Retry/Ignore, 3 Yes/No/Cancel,
// 4 Yes/No, 5 Retry/Cancel) plus an icon (16 stop, 32 question, 48 exclamation, 64 information).
// A carriage return in `prompt` starts a new line. Returns the code of the button that closed the box;
// closing it through its frame or Escape counts as its cancelling button.
int MsgBox(const QString& prompt, int flags = 0, const QString& titolo = {});
