#pragma once

#include "progetto.h"

#include <QSize>

#include <vector>

// The design of one question window: the common design of all twenty with that window's own differences
// applied.
struct progetto_domanda {
    QSize client_twips;
    bool centrata;
    std::vector<controllo_progetto> controlli; // in tab order; Picture1 in question 13 only
    bool timer;                                // Timer1, in question 1 only
};

progetto_domanda progetto_della_domanda(int numero); // 1..20
