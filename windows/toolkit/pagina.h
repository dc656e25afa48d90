// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QGuiApplication;

// What the program does for the web page it runs in: the page's title (the browser's tab) is the caption
// of the active window, and Qt's mirror of the widgets for screen readers (hidden page elements that
// stand for each window's texts and controls) is on from the first window, without the hidden button
// Qt otherwise waits for. On the desktop nothing is installed.
void prepara_pagina(QGuiApplication& app);
