// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/finestra.h"
#include "toolkit/immagine_risorsa.h"

class Etichetta;
class PulsanteComando;
class QLineEdit;

// The name-entry window, the first of the program: it asks for a first name and a surname and will not
// go on while either is empty.
class DatiPersonali : public Finestra {
    Q_OBJECT

public:
    explicit DatiPersonali(Programma& programma);

    // Shows the welcome message before the window is first shown.
    void Form_Load() override;

    QLineEdit* nome() const { return m_nome; }
    QLineEdit* cognome() const { return m_cognome; }
    PulsanteComando* inserimento_dati() const { return m_inserimento_dati; }
    PulsanteComando* Command1() const { return m_command1; }

    void nome_KeyDown(int KeyCode);
    void cognome_KeyDown(int KeyCode);
    void inserimento_dati_Click();
    void Command1_Click();

protected:
    void paintEvent(QPaintEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    ImmagineRisorsa m_sfondo;
    QLineEdit* m_nome;
    QLineEdit* m_cognome;
    PulsanteComando* m_inserimento_dati;
    PulsanteComando* m_command1;
};
