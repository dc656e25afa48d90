// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/disegno.h"

#include <domande.h>

#include <QSize>

#include <vector>

// The design of one question window: the common design of all twenty with that window's own differences
// applied.
struct disegno_domanda {
    QSize client_twips;
    bool centrata;
    std::vector<controllo_disegnato> controlli; // in tab order
};

// The window of `scheda` has exactly the answers of its record, and Picture1 when the record has a
// picture. Throws std::logic_error when the table of differences names a control the window lacks.
disegno_domanda disegno_della_domanda(const quiz::scheda_domanda& scheda);

// Builds every question window's design once, so that a table that names a missing control stops the
// program at start-up rather than in the middle of a run.
void verifica_disegni_delle_domande();
