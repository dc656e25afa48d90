// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/risultato.h"

#include "controls/etichetta.h"
#include "controls/pulsante_comando.h"
#include "forms/disegno.h"
#include "forms/programma.h"
#include "toolkit/testo.h"
#include "toolkit/twips.h"

#include <commento.h>

namespace {

using caratteri::sans;

// One label of the design: its object name, its first text in UTF-8, its place in twips, and its
// font.
struct etichetta_progetto {
    const char* nome;
    const char* testo;
    posto_twips posto;
    carattere_progetto carattere;
};

// The labels, in tab order; the two "Label7" are one control array, indexes 0 and 1.
const etichetta_progetto etichette[] = {
    {"Label1", "Punteggio ottenuto:", {1200, 1680, 3255, 495}, sans(18)},
    {"points", "", {4800, 1560, 1335, 735}, sans(24)},
    {"Label2", "Tempo impiegato:", {1200, 2520, 3255, 495}, sans(18)},
    {"tempo", "", {4680, 2400, 1575, 735}, sans(24)},
    {"Label3", "Hai terminato il test con il seguente punteggio:", {360, 240, 10935, 1215}, sans(24)},
    {"Label4", "Secondi", {6360, 2520, 1575, 615}, sans(18)},
    {"Label5", "Tabella riassuntiva:", {240, 3840, 3255, 375}, sans(13.5)},
    {"Label7", "Punteggio minimo:", {720, 4320, 1695, 375}, sans(9.75)},
    {"Label7", "Punteggio massimo:", {720, 4680, 1935, 375}, sans(9.75)},
    {"Label8", "- 20", {2520, 4320, 615, 255}, caratteri::predefinito},
    {"Label9", " 41", {2640, 4680, 615, 255}, caratteri::predefinito},
    {"commento",
     "",
     {720, 5280, 9495, 1095},
     {.faccia = "MS Sans Serif", .punti = 13.5, .grassetto = true, .corsivo = true}},
};

} // namespace

// The client area is 11625 by 8040 twips, and the window opens maximized wherever the platform
// puts it. The labels are made in table order, after the button.
Risultato::Risultato(Programma& programma)
    : Finestra(programma, "risultato", QStringLiteral("Sidrella di Astronomia - Risultati"), {11625, 8040},
               Stato::massimizzata, Posto::predefinito)
    , m_command1(new PulsanteComando(this, "Command1", twips::in_pixel(3720, 6720, 3495, 855),
                                     QStringLiteral("Fine"))) {
    connect(m_command1, &QPushButton::clicked, this, &Risultato::Command1_Click);
    // Both entries named Label7 share one name, so they are told apart by an "Index" property: 0
    // for the first one met, 1 for the second.
    int indice_label7 = 0;
    // A value label follows its caption in the table ("Label1" comes before "points", "Label2"
    // before "tempo"), so this pointer is already set when a buddy is needed.
    Etichetta* precedente = nullptr;
    for (const etichetta_progetto& e : etichette) {
        auto* l = new Etichetta(this, e.nome, e.posto.in_pixel(), e.carattere, Qt::AlignLeft,
                                QString::fromUtf8(e.testo));
        // The name is copied into a QByteArray so that comparing it with the literals compares
        // text, not pointers.
        const QByteArray nome(e.nome);
        if (nome == "Label7")
            l->setProperty("Index", indice_label7++);
        else if (nome == "points" || nome == "tempo")
            // A value is labelled by the label before it: a screen reader says "Punteggio ottenuto: 41".
            // The labels have no mnemonic, so the buddy does nothing else.
            precedente->setBuddy(l);
        // Only the three labels that scrivi() writes are kept.
        if (nome == "points")
            m_points = l;
        else if (nome == "tempo")
            m_tempo = l;
        else if (nome == "commento")
            m_commento = l;
        precedente = l;
    }
}

// Scores and seconds are written as plain decimals, so -20 becomes "-20" and 95 becomes "95". When
// scegli_commento gives nothing, the comment label keeps the text it already has, which starts
// empty.
void Risultato::scrivi(std::int16_t punteggio, std::int64_t secondi) {
    m_points->setText(QString::number(punteggio));
    m_tempo->setText(QString::number(secondi));
    if (const auto c = quiz::scegli_commento(punteggio, secondi))
        m_commento->setText(qtesto(*c));
}

// "Fine" ends the program with status 0, just as closing the window through its frame does.
void Risultato::Command1_Click() {
    m_programma.termina(0);
}
