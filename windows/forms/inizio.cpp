// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/inizio.h"

#include "controls/etichetta.h"
#include "controls/pulsante_comando.h"
#include "forms/domanda.h"
#include "forms/programma.h"
#include "toolkit/twips.h"

namespace {

// The rules text that Label2 shows, joined from three literals.
const QString regole =
    QStringLiteral(
        "Il sidrella di Astronomia teorico-pratica comprende 20 domande di vario tipo a scelta multipla "
        "con assegnazione di un punteggio finale. Il punteggio assegnato per le risposte giuste può "
        "variare in base alla difficoltà della domanda. Ogni domanda prevede la possibilità della "
        "risposta ") +
    QStringLiteral("\"Non lo so\"") +
    QStringLiteral(
        " che non assegna i punti. N.B. La scelta di una risposta sbagliata prevede la sottrazione di un "
        "punto, quindi bisogna essere sicuri delle risposte e non rispondere a caso.");

// The system scroll-bar colour of the desktop the window was drawn on.
const QColor colore_barra_scorrimento(200, 200, 200);

} // namespace

// The client area is 7620 by 5895 twips, shown at its designed size and centred. Label1 starts
// with no text and gets it later through Label1(); being opaque and set to cut, a long name stays
// at full size and loses its end.
Inizio::Inizio(Programma& programma)
    : Finestra(programma, "inizio", QStringLiteral("Sidrella di Astronomia teorico-pratica"), {7620, 5895},
               Stato::normale, Posto::centrato)
    // The greeting holds a name as the user typed it: what does not fit is cut off, never shrunk.
    , m_label1(new Etichetta(this, "Label1", twips::in_pixel(360, 240, 6255, 615), caratteri::sans(13.5),
                             Qt::AlignHCenter, {}, Etichetta::Sfondo::opaco,
                             Etichetta::Adattamento::taglia)) {
    // Label2 is kept by no field: once it is made, nothing reaches it again, and the window owns
    // it as its Qt parent.
    new Etichetta(this, "Label2", twips::in_pixel(0, 1080, 6780, 2715), caratteri::sans(12), Qt::AlignHCenter,
                  regole);
    m_command1 =
        new PulsanteComando(this, "command1", twips::in_pixel(2040, 4200, 3375, 615),
                            QStringLiteral("Inizia !!!"), caratteri::predefinito, colore_barra_scorrimento);
    connect(m_command1, &QPushButton::clicked, this, &Inizio::Command1_Click);
}

// The first question is shown before this window is hidden. A first call to domanda(1) creates
// that window and runs its Form_Load. If the run has ended in the meantime, mostra() and
// nascondi() both return without doing anything.
void Inizio::Command1_Click() {
    m_programma.domanda(1).mostra();
    nascondi();
}
