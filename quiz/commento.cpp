// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commento.h"

#include <array>

namespace quiz {

namespace {

// Chooses a fixed comment for a final score and the run's elapsed seconds. scegli_commento scans a
// constant table of bands in order, each band an inclusive score range da..a, and the band that
// contains the score supplies its text. The ranges do not overlap and run from -20 to 41 without
// gaps, so at most one band matches and any score outside that span gets no comment. Two bands
// also carry a threshold in seconds and a second text, which is used once the seconds reach the
// threshold.
struct fascia {
    int da;
    int a;
    std::string_view commento;
    // Bands with a time test: below `soglia` seconds `commento`, otherwise `commento_lento`.
    std::int64_t soglia = 0;
    std::string_view commento_lento = {};
};

constexpr std::array<fascia, 9> fasce = {{
    {-20, -15, " Un punteggio più basso del genere è difficile ottenerlo! Non ti sei impegnato ", 20,
     " Un punteggio più basso è difficle ottenerlo.. sei molto lontano da questa scienza. Che ne dici di "
     "avvicinarti un po'!"},
    {-14, -10,
     " Un pochino ti sarai pure impegnato ma i risultati... l'astronomia rimane un mondo accessibile anche "
     "per te!"},
    {-9, -1, " Non sei bravo ma... forse potresti con un po' d'impegno migliorare e facendo meno il furbo!"},
    {0, 0,
     "Bravo.. due sono le cose: o non hai risposto a niente o sei zero nel senso che sei migliore dei "
     "negativi! Non "
     "ti esaltare però",
     30, "Equilibrato! ZERO PUNTI!! Eppure..ti sei impegnato.. studia un po' va! "},
    {1, 10, "Il tuo voto è 5.. non disperare c'è chi fa peggio di te. L'astronomia è tutta per te!"},
    {11, 20, "Il tuo voto è 6.. sei abbastanza preparato ma non all'eccellenza. Evviva l'astronomia!"},
    {21, 30, "Il tuo voto è 8.. sei proprio in gamba. Complimenti anche se non sei ai massimi livelli!"},
    {31, 40,
     "Il tuo voto è 9.. o sei uno studioso della materia o sai già molte molte cose.. Complimenti "
     "comunque!!"},
    {41, 41,
     "NO COMMENT... GRANDIOSO... IL MASSIMO PUNTEGGIO.. Complimenti genio dell'astronomia!!! Nessuno come "
     "te!"},
}};

} // namespace

std::optional<std::string_view> scegli_commento(int punteggio, std::int64_t secondi) {
    for (const fascia& f : fasce) {
        if (punteggio < f.da || punteggio > f.a)
            continue;
        // An empty commento_lento means the band has no time test, whatever soglia holds. The
        // comparison is strict: score -15 at 19 s gives commento and at 20 s gives commento_lento,
        // and score 0 switches at 30 s.
        if (f.commento_lento.empty() || secondi < f.soglia)
            return f.commento;
        return f.commento_lento;
    }
    return std::nullopt;
}

} // namespace quiz
