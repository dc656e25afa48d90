// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/caratteri.h"

class QRect;
class QWidget;

// Names a control as its design does, puts it in its designed place and gives it its designed font.
void colloca(QWidget* controllo, const char* nome, const QRect& posto, const carattere_progetto& carattere);

// Paints the control's whole background in the designed white, whatever the desktop's palette.
void sfondo_bianco(QWidget* controllo);
