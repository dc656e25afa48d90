// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>

class QAccessibleInterface;
class QObject;
class QString;
class QWidget;

// What assistive technology is told about the program's windows, beyond what Qt tells by itself. Nothing
// here changes what is drawn or how the keyboard behaves.
//
// - The rules, question and result windows are dialogs whose description is all their text in reading
//   order, the picture's description included, so that a screen reader speaks it when the window opens.
//   Every text of a dialog labels something (a control, the answers, or else the dialog), so that it is
//   not spoken a second time on its own.
// - A window's children come in visual reading order (rows top to bottom, each row left to right).
// - A question window's answers form one group, named by the question's prompt, in which each answer has
//   its position, told in its description ("2 di 4"); a greyed answer cannot take the focus.
QAccessibleInterface* interfaccia_accessibile(const QString& classe, QObject* oggetto);

// The window's child widgets in visual reading order.
QList<QWidget*> ordine_di_lettura(const QWidget* finestra);
