// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "module1.h"

#include <algorithm>
#include <limits>

namespace quiz {

namespace {

// Applies answers to the run score and keeps the run's elapsed seconds in a Module1. Every score
// change goes through aggiungi, which sums in int and throws overflow_punteggio before writing, so
// a failed change leaves the score untouched. applica_risposta classifies through
// classifica_risposta and then adds the points, takes one off or does nothing. The clock stays
// unset until avvia_orologio is called; each tick then recomputes secondi from the start time and
// keeps the larger value.
void aggiungi(std::int16_t& punteggio, int delta) {
    const int risultato = int{punteggio} + delta;
    if (risultato < std::numeric_limits<std::int16_t>::min() ||
        risultato > std::numeric_limits<std::int16_t>::max())
        throw overflow_punteggio();
    punteggio = static_cast<std::int16_t>(risultato);
}

} // namespace

overflow_punteggio::overflow_punteggio()
    : std::overflow_error("punteggio fuori dall'intervallo a 16 bit") {}

void togli_punto(std::int16_t& punteggio) {
    aggiungi(punteggio, -1);
}

std::optional<classifica> applica_risposta(Module1& stato, int numero, std::string_view controllo) {
    const auto c = classifica_risposta(numero, controllo);
    if (!c)
        return c;
    switch (c->tipo) {
    case esito::giusta:
        aggiungi(stato.punteggio, c->punti);
        break;
    case esito::sbagliata:
        togli_punto(stato.punteggio);
        break;
    case esito::non_lo_so:
        break;
    }
    return c;
}

void avvia_orologio(Module1& stato, orologio_stabile::time_point adesso) {
    stato.partenza = adesso;
    stato.secondi = 0;
}

void tick(Module1& stato, orologio_stabile::time_point adesso) {
    if (!stato.secondi)
        return;
    // floor turns 999 ms into 0 s and 3999 ms into 3 s.
    const auto trascorsi = std::chrono::floor<std::chrono::seconds>(adesso - stato.partenza).count();
    stato.secondi = std::max<std::int64_t>(*stato.secondi, trascorsi);
}

} // namespace quiz
