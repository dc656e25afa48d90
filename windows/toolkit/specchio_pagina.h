// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QGuiApplication;

// What a screen reader in the browser gets of the program: the page mirrors every window on screen in
// visually hidden page elements that it keeps in step, built from the same accessible interfaces that a
// desktop screen reader reads through AT-SPI (app/accessibilita). A window becomes a dialog named by its
// caption and described by its text; its texts, its buttons, its text boxes with their values, its
// answers as a radio group named by the question, each with its name, its place ("2 di 4"), whether it
// is chosen and whether it is greyed, and its picture described. Each update changes only the elements
// that changed, and an element lasts as long as its control, so that a screen reader's focus survives it.
//
// The mirror and the element that holds the keyboard (Qt's own text input) stand in the page's
// application (#sidrella-applicazione), which a screen reader hands every key as to a desktop program.
// In a text box that element is the text box to the screen reader, with its label and its text; elsewhere
// it names the mirror of the control with the focus as its active descendant, the way the browser tells a
// screen reader where the focus is. A screen reader that presses a button or an answer in the mirror
// presses the control itself.
//
// Qt 6.8's own mirror is left off: it fails on every window that is given the focus as it is made (it asks
// for the window's part of the page before there is one), and it gives answers no names.
void rispecchia_le_finestre(QGuiApplication& app);
