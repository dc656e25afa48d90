// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/pagina.h"

// A desktop program has no page around it.
void prepara_pagina(QGuiApplication&) {}
