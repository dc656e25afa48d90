#pragma once

#include "finestra.h"

class Etichetta;
class PulsanteComando;

// The start window: the greeting, written from the name-entry window, the rules, and "Inizia !!!".
class Inizio : public Finestra {
    Q_OBJECT

public:
    explicit Inizio(Programma& programma);

    Etichetta* Label1() const { return m_label1; }
    Etichetta* Label2() const { return m_label2; }
    PulsanteComando* command1() const { return m_command1; }

    void Command1_Click();

private:
    Etichetta* m_label1;
    Etichetta* m_label2;
    PulsanteComando* m_command1;
};
