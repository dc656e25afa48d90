// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QGuiApplication;

// A page can be smaller than a window's design (a phone, a small browser window). Where it is, the program
// is shown smaller as a whole, by the share of the page's pixels that one of its own pixels gets, so that
// every window on screen, its frame and every control in it lie inside the page; where the page is large
// enough, a pixel of the program is a pixel of the page. The share is worked out again whenever a window
// is shown or passed and whenever the page changes size (a phone turned, a browser resized or zoomed);
// windows at their own size are then centred anew, maximized ones fill the page anew. Only the page's
// screen is scaled: the design, its proportions and the run are untouched.
void adatta_alla_pagina(QGuiApplication& app);
