// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace quiz {

// One answer of a question: the option control that shows it and its text.
struct risposta {
    std::string_view controllo;
    std::string_view testo;
};

struct scheda_domanda {
    int numero;
    std::string_view finestra;
    std::string_view didascalia;
    std::string_view etichetta_numero;
    std::string_view testo;
    std::string_view punto_interrogativo;
    std::string_view avviso_punti;
    std::array<risposta, 4> risposte; // top to bottom; Option4 ("Non lo so") always last
    int numero_risposte;
    std::string_view giusta;
    int punti;
    bool immagine; // question 13 shows the crescent Moon
    bool orologio; // question 1's window owns the one-second timer that counts the whole run

    std::span<const risposta> opzioni() const {
        return std::span<const risposta>(risposte).first(static_cast<std::size_t>(numero_risposte));
    }
    bool ha_opzione(std::string_view controllo) const;
};

enum class esito { giusta, sbagliata, non_lo_so };

struct classifica {
    esito tipo;
    int punti;
};

extern const std::array<scheda_domanda, 20> elenco_domande;

// The record of question 1..20; nullptr for any other number.
const scheda_domanda* domanda(int numero);

// The number of the question whose window owns the run's clock (0 if none did).
int domanda_con_orologio();

// By question number and option control name only, never by text (the same text can be right in
// one question and wrong in another). Empty for a question or an option that does not exist.
std::optional<classifica> classifica_risposta(int numero, std::string_view controllo);

} // namespace quiz
