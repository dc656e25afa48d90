// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/finestra.h"

#include <cstdint>

class Etichetta;
class PulsanteComando;

// The result window: score, seconds, the comment, and a fixed summary of the lowest and highest score.
class Risultato : public Finestra {
    Q_OBJECT

public:
    explicit Risultato(Programma& programma);

    // Writes the score and the seconds as plain decimals and, when the score has one, the comment.
    void scrivi(std::int16_t punteggio, std::int64_t secondi);

    Etichetta* points() const { return m_points; }
    Etichetta* tempo() const { return m_tempo; }
    Etichetta* commento() const { return m_commento; }
    PulsanteComando* Command1() const { return m_command1; }

    void Command1_Click();

private:
    PulsanteComando* m_command1;
    Etichetta* m_points = nullptr;
    Etichetta* m_tempo = nullptr;
    Etichetta* m_commento = nullptr;
};
