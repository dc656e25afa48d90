// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QApplication;

// What the toolkit needs before the first window: the design's fonts, the default dialog font, Qt's own
// Italian strings (message-box buttons, text-box menus), and no quitting behind the program's back.
void prepara_applicazione(QApplication& app);
