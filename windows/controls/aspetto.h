// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/caratteri.h"

class QColor;
class QLineEdit;
class QPalette;
class QRect;
class QWidget;

// Names a control as its design does, puts it in its designed place and gives it its designed font.
void colloca(QWidget* controllo, const char* nome, const QRect& posto, const carattere_progetto& carattere);

// Paints the control's whole background in the designed white, whatever the desktop's palette.
void sfondo_bianco(QWidget* controllo);

// The colour of a control's text on its designed background `sfondo`: the desktop's button-text colour
// (greyed for a disabled control) where it stands out from that background, otherwise the design
// platform's own.
QColor colore_testo(const QWidget* controllo, const QColor& sfondo);

// A text box keeps the desktop's base and text colours as a pair while they stand out from each other;
// otherwise it takes the design platform's pair, black on white. Never one of each.
void colori_casella(QLineEdit* casella);

// The colours an option button's round mark is drawn in. The mark lies on the designed white: a desktop
// whose base is dark would paint every mark as a dark disc, which reads as "chosen"; there the mark takes
// the design platform's look, a white disc with a black dot.
QPalette colori_segno(const QPalette& desktop);
