// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QGuiApplication;

// Qt's Wayland plugin up to 6.4.2 aborts the program now and then as it hides a window: when the
// compositor's answer to the window's last frame is being handled on the plugin's frame thread just then,
// that thread and the hiding both destroy the frame's callback (fixed in Qt 6.4.3 and 6.5.0). A window is
// hidden at every step of a run. With such a plugin, every window about to be hidden first sends what it
// has drawn and waits for the answer, as the plugin itself does before drawing with OpenGL: a frame at
// most, and no longer than the plugin's own limit for a compositor that does not answer. The hiding then
// finds no callback left to destroy. Elsewhere nothing is installed.
void nascondi_a_fotogramma_concluso(QGuiApplication& app);
