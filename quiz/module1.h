// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "domande.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace quiz {

// The score left its signed 16-bit range: a run-time error that stops the run.
class overflow_punteggio : public std::overflow_error {
public:
    overflow_punteggio();
};

// The clock the run's seconds are measured on. It never goes back and, on Linux, does not run while the
// computer is suspended.
using orologio_stabile = std::chrono::steady_clock;

// The state of the one run a start of the program allows.
struct Module1 {
    std::int16_t punteggio = 0;
    std::optional<std::int64_t> secondi; // no value until the first question window exists
    orologio_stabile::time_point partenza{}; // when the clock started
};

// Lowers the score by one, with the same overflow check as every other change of it.
void togli_punto(std::int16_t& punteggio);

// Classifies the chosen option and applies its effect: right +points, wrong -1, "Non lo so" nothing.
// Returns the classification, or nothing (and changes nothing) for an option the question lacks.
std::optional<classifica> applica_risposta(Module1& stato, int numero, std::string_view controllo);

// Starts the clock at `adesso`: `secondi` becomes 0.
void avvia_orologio(Module1& stato, orologio_stabile::time_point adesso);
// Sets `secondi` to the whole seconds from the start to `adesso`. It counts elapsed time, not calls, so
// a tick that could not run (the process stopped, the machine overloaded) loses nothing. Ignored while
// the clock has not started; `secondi` never goes back.
void tick(Module1& stato, orologio_stabile::time_point adesso);

} // namespace quiz
