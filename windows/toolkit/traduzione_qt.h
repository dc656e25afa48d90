// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QCoreApplication;

// Qt's own Italian strings (message-box buttons, text-box menus): the program's copy if it was built with
// one, else Qt's translations on this system. A catalogue that cannot be loaded is reported on standard
// error, and Qt's strings then stay English.
void carica_traduzione_qt(QCoreApplication& app);
