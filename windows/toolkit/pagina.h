// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QGuiApplication;

// What the program does for the web page it runs in: the page's title (the browser's tab) is the caption
// of the active window, and the windows are mirrored for screen readers (toolkit/specchio_pagina.h) from
// the first one on. On the desktop nothing is installed.
void prepara_pagina(QGuiApplication& app);
