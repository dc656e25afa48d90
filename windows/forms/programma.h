// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <module1.h>

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Finestra;
class DatiPersonali;
class Inizio;
class Domanda;
class Risultato;

// The one run: its state, one slot per window design, and the end of the program.
// A slot is filled on the window's first use (a show, or an operation on one of its controls) and never
// emptied, so every handler can reach every window by name.
class Programma {
public:
    // What ending does with the exit status: the real program leaves its event loop; a test records it.
    using Uscita = std::function<void(int stato)>;
    // Where the run's seconds are read: the steady clock in the program, a clock a test moves by hand.
    using Orologio = std::function<quiz::orologio_stabile::time_point()>;

    explicit Programma(Uscita uscita, Orologio orologio = &quiz::orologio_stabile::now);
    ~Programma();
    Programma(const Programma&) = delete;
    Programma& operator=(const Programma&) = delete;

    quiz::Module1& stato() { return m_stato; }
    quiz::orologio_stabile::time_point adesso() const { return m_orologio(); }

    DatiPersonali& dati_personali();
    Inizio& inizio();
    Domanda& domanda(int numero); // 1..20
    Risultato& risultato();

    // The windows created so far, in the order of the sequence.
    std::vector<Finestra*> finestre_create() const;

    // Stops the run's clock, in the question window that owns it, if that window exists.
    void ferma_orologio();

    // Start-up: creates the name-entry window, whose creation shows the welcome box, which shows the window
    // once answered.
    void avvia();

    // Ends the program at once: every window vanishes, the clock stops, and no handler runs after the one
    // that called this (which must return straight away).
    void termina(int stato = 0);
    bool terminato() const { return m_stato_uscita.has_value(); }
    std::optional<int> stato_uscita() const { return m_stato_uscita; }

    // A run-time error stops the run at once (terminato() from here on): the user is told what went wrong,
    // then the program ends with a non-zero status.
    void errore_di_esecuzione(const QString& spiegazione);

private:
    template <class F, class... A> F& slot(std::unique_ptr<F>& s, A&&... argomenti);
    // What termina() does once the exit status is set.
    void chiudi();

    quiz::Module1 m_stato;
    Uscita m_uscita;
    Orologio m_orologio;
    std::optional<int> m_stato_uscita;
    // Lives as long as the run: what a box of the run does once answered is bound to it.
    QObject m_vita;

    std::unique_ptr<DatiPersonali> m_dati_personali;
    std::unique_ptr<Inizio> m_inizio;
    std::array<std::unique_ptr<Domanda>, 20> m_domande;
    std::unique_ptr<Risultato> m_risultato;
};
