// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/finestra.h"

class Etichetta;
class PulsanteComando;

// The start window: the greeting, written from the name-entry window, the rules, and "Inizia !!!".
class Inizio : public Finestra {
    Q_OBJECT

public:
    explicit Inizio(Programma& programma);

    Etichetta* Label1() const { return m_label1; }
    // The design stores this button's name in lower case; its click handler is still Command1_Click.
    PulsanteComando* command1() const { return m_command1; }

    void Command1_Click();

private:
    Etichetta* m_label1;
    PulsanteComando* m_command1 = nullptr;
};
