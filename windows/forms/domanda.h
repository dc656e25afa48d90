// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/finestra.h"

#include <domande.h>

#include <QTimer>

#include <array>

class CasellaImmagine;
struct disegno_domanda;
class Etichetta;
class PulsanteComando;
class PulsanteOpzione;

// The question window of one question of the bank; domanda1 to domanda20 are twenty of these.
class Domanda : public Finestra {
    Q_OBJECT

public:
    Domanda(Programma& programma, int numero);

    void Form_Load() override;

    int numero() const { return m_scheda.numero; }
    PulsanteComando* Command1() const { return m_command1; }
    // Option1..Option4 by their number; nullptr for Option3 of question 13.
    PulsanteOpzione* Option(int n) const { return m_opzioni.at(static_cast<std::size_t>(n - 1)); }
    Etichetta* Label(int n) const { return m_etichette.at(static_cast<std::size_t>(n - 1)); }
    CasellaImmagine* Picture1() const { return m_picture1; }
    // Only the window whose record owns the run's clock has a Timer1.
    QTimer* Timer1() { return m_scheda.orologio ? &m_timer1 : nullptr; }

    // Disables Timer1 (the result step does this; so does the end of the program).
    void ferma_orologio();

    void Command1_Click();
    void Timer1_Timer();

protected:
    bool focusNextPrevChild(bool avanti) override;

private:
    Domanda(Programma& programma, const quiz::scheda_domanda& scheda, const disegno_domanda& disegno);

    // Option1_Click .. Option4_Click: applies the answer once and disables every other answer.
    void Option_Click(PulsanteOpzione* scelta);

    const quiz::scheda_domanda& m_scheda;
    PulsanteComando* m_command1 = nullptr;
    std::array<PulsanteOpzione*, 4> m_opzioni{};
    std::array<Etichetta*, 4> m_etichette{};
    CasellaImmagine* m_picture1 = nullptr;
    QTimer m_timer1;
};
