// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "domande.h"

#include <algorithm>

namespace quiz {

namespace {

// Defines the constant bank of twenty question records and the lookups over it. scheda,
// scheda_con_immagine and prima_domanda build each record at compile time. They fill every field
// in declaration order and fix the shared parts: the caption, the "?" mark and the "Non lo so"
// option under the control Option4. The array index is the question number minus one, and domanda
// relies on that. classifica_risposta goes through domanda and ha_opzione, so an answer is judged
// by question number and control name, and only against the options that record shows.
constexpr std::string_view non_lo_so = "Non lo so";
// The caption of questions 2 to 20; prima_domanda overwrites it for question 1.
constexpr std::string_view astronomia = "Sidrella di Astronomia";

// The braced list follows the member order of scheda_domanda, so reordering its fields means
// reordering these values. giusta is a control name such as "Option2", never an answer text.
// numero_risposte is 4, so opzioni() shows all four slots.
constexpr scheda_domanda scheda(int numero, std::string_view finestra, std::string_view etichetta,
                                std::string_view testo, std::string_view avviso, std::string_view r1,
                                std::string_view r2, std::string_view r3, std::string_view giusta,
                                int punti) {
    return {numero,     finestra,
            astronomia, etichetta,
            testo,      "?",
            avviso,     {{{"Option1", r1}, {"Option2", r2}, {"Option3", r3}, {"Option4", non_lo_so}}},
            4,          giusta,
            punti,      false,
            false};
}

// Question 13 has no Option3, and shows a picture.
constexpr scheda_domanda scheda_con_immagine(int numero, std::string_view finestra,
                                             std::string_view etichetta, std::string_view testo,
                                             std::string_view avviso, std::string_view r1,
                                             std::string_view r2, std::string_view giusta, int punti) {
    // Non lo so sits in the third slot but keeps the control name Option4, and the fourth slot is
    // left empty. numero_risposte 3 makes opzioni() stop before that slot, so ha_opzione finds no
    // Option3 for this question.
    return {numero, finestra, astronomia, etichetta,
            testo,  "?",      avviso,     {{{"Option1", r1}, {"Option2", r2}, {"Option4", non_lo_so}, {}}},
            3,      giusta,   punti,      true,
            false};
}

// The first question opens the quiz: its window starts the clock, and its caption was written with a
// small a, unlike the nineteen after it. The caption is kept as the quiz has it.
constexpr scheda_domanda prima_domanda() {
    // Question 1 is built like the rest and then has two fields changed; its points notice also
    // ends in a space, unlike the others.
    auto s = scheda(1, "domanda1", "1.", "Qual'è il nome della stella alfa della costellazione del Leone",
                    "Punti per risposta giusta: +2 ", "Regolo", "Arturo", "Deneb", "Option1", 2);
    s.didascalia = "Sidrella di astronomia";
    // The only record with orologio set, which is the one domanda_con_orologio returns.
    s.orologio = true;
    return s;
}

} // namespace

// Position n-1 holds question n. The points add up to 41, and at -1 per wrong answer twenty wrong
// answers give -20: the two ends of the bands scegli_commento knows.
const std::array<scheda_domanda, 20> elenco_domande = {{
    prima_domanda(),
    scheda(2, "domanda2", "2.", "Quale di queste costellazioni è circumpolare",
           "Punti per risposta giusta: +1", "Gemelli", "Cassiopea", "Cigno", "Option2", 1),
    scheda(3, "domanda3", "3.", "Qual'è la stella più luminosa avente declinazione positiva",
           "Punti per risposta giusta: +2", "Sirio", "Arturo", "Vega", "Option2", 2),
    scheda(4, "domanda4", "4.", "Che tipo di classe spettrale ha il Sole", "Punti per risposta giusta: +1",
           "G", "B", "F", "Option1", 1),
    scheda(5, "domanda5", "5.", "Un'eclisse di Sole è il risultato di una sovrapposizione: ",
           "Punti per risposta giusta: +3", "Della Luna tra la Terra e il Sole",
           "Della Terra tra la Luna e il Sole", "Del Sole tra la Terra e la Luna", "Option1", 3),
    scheda(
        6, "domanda6", "6.", "Che cos'è una nebulosa planetaria", "Punti per risposta giusta: +2",
        "Una nube di gas che circonda un pianeta",
        "Il risultato dell'espulsione dei gas di una stella di medie dimensioni nella fase finale della sua "
        "vita ",
        "Il risultato dell'esplosione di una stella di grandi dimensioni nella fase finale della sua vita",
        "Option2", 2),
    scheda(7, "domanda7", "7.", "Che cos'è una nebulosa oscura", "Punti per risposta giusta: +1",
           "Una nebulosa che non si riesce a vedere con strumentazione amatoriale perché troppo debole",
           "Una nube di gas freddo che si frappone tra l'osservatore e una nebulosa ad emissione ",
           "Una nube di gas che genera un buco nero", "Option2", 1),
    scheda(8, "domanda8", "8.", "Di che tipo è la galassia in cui viviamo", "Punti per risposta giusta: +1",
           "Ellittica", "A spirale", "Irregolare", "Option2", 1),
    // The quiz scores "90-latitudine" as right and the latitude itself as wrong. The bank keeps the quiz
    // as it was written, not as an astronomer would correct it.
    scheda(9, "domanda9", "9.", "A quale altezza sull'orizzonte si trova la stella polare",
           "Punti per risposta giusta: +2", "A 90° sull'orizzonte",
           "Ad un'altezza pari alla latitudine del luogo", "Ad un' altezza pari a 90-latitudine del luogo",
           "Option3", 2),
    scheda(10, "domanda10", "10.", "In che direzione il pianeta Venere si può osservare quando è visibile",
           "Punti per risposta giusta: +3", "In direzione Sud", "In direzione Ovest ed Est",
           "Solo in direzione Est", "Option2", 3),
    scheda(
        11, "domanda11", "11.",
        "Una declinazione di 0° alla latitudine di Roma a quale altezza sull'orizzonte corrisponde guardando "
        "in direzione sud",
        "Punti per risposta giusta: +4", "Circa 0°", "Circa 80°", "Circa 40°", "Option3", 4),
    scheda(12, "domanda12", "12.", "Quando è visibile la costellazione di Orione, alla sera",
           "Punti per risposta giusta: +2", "In estate", "In inverno", "Tutte le stagioni", "Option2", 2),
    scheda_con_immagine(13, "domanda13", "13.",
                        "Quando la falce di Luna assume la seguente forma (immagine) si dice che è",
                        "Punti per risposta giusta: +1", "Crescente", "Decrescente", "Option1", 1),
    scheda(
        14, "domanda14", "14.",
        "Che tipo di orbita assume una cometa che passa una sola volta nei pressi del Sole per poi perdersi "
        "nello spazio",
        "Punti per risposta giusta: +2",
        "L'orbita di una cometa qualsiasi, perché nessuna cometa differisce da questo comportamento",
        "Ellisse", "Iperbole", "Option3", 2),
    scheda(15, "domanda15", "15.",
           "Qual è l'ingrandimento raggiunto da un telescopio rifrattore avente una focale di 1000mm e un "
           "oculare "
           "di 20mm ",
           "Punti per risposta giusta: +3", "200X", "50X", "20X", "Option2", 3),
    scheda(16, "domanda16", "16.",
           "Che rapporto d'apertura raggiunge un telescopio riflettore avente un diametro di 20cm e un "
           "focale di "
           "1000mm",
           "Punti per risposta giusta: +3", "f/10", "f/15", "f/5", "Option3", 3),
    scheda(17, "domanda17", "17.", "Come evolve una stella delle dimensioni del Sole",
           "Punti per risposta giusta: +2", "Diventa una nana bianca", "Esplode come supernova",
           "Produce una stella di neutroni", "Option1", 2),
    scheda(18, "domanda18", "18.", "Come è catalogato il doppio ammasso di Perseo nel catalogo Messier",
           "Punti per risposta giusta: +2", "Non esiste nel catalogo di Messier", "M110", "M12", "Option1",
           2),
    scheda(19, "domanda19", "19.", "Una stella variabile che tipo di relazione ha con una stella doppia",
           "Punti per risposta giusta: +2", "Nessuna",
           "Una stella doppia fisica molto stretta genera una variabile ad eclisse ",
           "Una variabile genera il campo gravitazionale per una stella doppia", "Option2", 2),
    scheda(20, "domanda20", "20.",
           "Quale temperatura si deve raggiungere per far fondere l'elio in una stella",
           "Punti per risposta giusta: +2", "Circa 10.000.000 °C", "Circa 1.000.000.000 °C",
           "Circa 100.000.000 °C", "Option3", 2),
}};

bool scheda_domanda::ha_opzione(std::string_view controllo) const {
    // Checks only the visible options, so the empty fourth slot of question 13 never matches.
    const auto o = opzioni();
    return std::any_of(o.begin(), o.end(), [&](const risposta& r) { return r.controllo == controllo; });
}

const scheda_domanda* domanda(int numero) {
    // Covers 0, negative numbers and numbers past 20 alike.
    if (numero < 1 || numero > static_cast<int>(elenco_domande.size()))
        return nullptr;
    return &elenco_domande[static_cast<std::size_t>(numero - 1)];
}

// Scans the bank in order and takes the first record with orologio. Only question 1 has it, so the
// result is 1; a result of 0 would mean no record has it.
int domanda_con_orologio() {
    const auto s = std::find_if(elenco_domande.begin(), elenco_domande.end(),
                                [](const scheda_domanda& d) { return d.orologio; });
    return s != elenco_domande.end() ? s->numero : 0;
}

std::optional<classifica> classifica_risposta(int numero, std::string_view controllo) {
    const scheda_domanda* s = domanda(numero);
    // A missing question and an option the record does not show both yield nothing, e.g. Option3
    // on question 13 or a lower-case "option1", since the match is exact.
    if (s == nullptr || !s->ha_opzione(controllo))
        return std::nullopt;
    // Option4 is tested before the right answer; it is never giusta in this bank, so this order
    // matters only if that changes.
    if (controllo == "Option4")
        return classifica{esito::non_lo_so, s->punti};
    if (controllo == s->giusta)
        return classifica{esito::giusta, s->punti};
    // Every outcome carries the question's points, a wrong answer and Non lo so included. What
    // they count for is left to the caller, which for a wrong answer subtracts one, not these
    // points.
    return classifica{esito::sbagliata, s->punti};
}

} // namespace quiz
