// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/domanda.h"

#include "controls/casella_immagine.h"
#include "controls/etichetta.h"
#include "controls/pulsante_comando.h"
#include "controls/pulsante_opzione.h"
#include "forms/disegno_domande.h"
#include "forms/programma.h"
#include "forms/risultato.h"
#include "toolkit/testo.h"
#include "toolkit/twips.h"

#include <module1.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

const quiz::scheda_domanda& scheda_di(int numero) {
    const quiz::scheda_domanda* s = quiz::domanda(numero);
    if (s == nullptr)
        throw std::out_of_range("domanda fuori dall'elenco");
    return *s;
}

// What a sighted user sees in question 13's picture, without telling which phase it is: that is the
// question.
const QString descrizione_luna = QStringLiteral(
    "Immagine: una sottile falce di Luna, nera su fondo bianco: la parte illuminata è a destra, con il lato "
    "convesso a destra e le punte rivolte a sinistra, come una parentesi tonda chiusa");

} // namespace

Domanda::Domanda(Programma& programma, int numero)
    : Domanda(programma, scheda_di(numero), disegno_della_domanda(scheda_di(numero))) {}

Domanda::Domanda(Programma& programma, const quiz::scheda_domanda& scheda, const disegno_domanda& disegno)
    : Finestra(programma, scheda.finestra.data(), qtesto(scheda.didascalia), disegno.client_twips,
               Stato::massimizzata, disegno.centrata ? Posto::centrato : Posto::predefinito)
    , m_scheda(scheda) {
    const QString etichette[4] = {qtesto(m_scheda.etichetta_numero), qtesto(m_scheda.testo),
                                  qtesto(m_scheda.punto_interrogativo), qtesto(m_scheda.avviso_punti)};

    QWidget* precedente = nullptr;
    for (const controllo_disegnato& c : disegno.controlli) {
        const QByteArray nome(c.nome.data(), static_cast<qsizetype>(c.nome.size()));
        const QRect posto = c.posto.in_pixel();
        const int indice = nome.back() - '1';
        QWidget* w = nullptr;
        if (nome == "Command1") {
            m_command1 =
                new PulsanteComando(this, nome, posto, QStringLiteral("OK"), c.carattere, QColor(Qt::white));
            connect(m_command1, &QPushButton::clicked, this, &Domanda::Command1_Click);
            w = m_command1;
        } else if (nome.startsWith("Option")) {
            const auto r = m_scheda.opzioni();
            const auto risposta = std::find_if(
                r.begin(), r.end(), [&](const quiz::risposta& x) { return x.controllo == c.nome; });
            if (risposta == r.end())
                throw std::logic_error(nome.toStdString() + " non è tra le risposte di " +
                                       std::string(m_scheda.finestra));
            auto* o = new PulsanteOpzione(this, nome, posto, c.carattere, qtesto(risposta->testo));
            m_opzioni[static_cast<std::size_t>(indice)] = o;
            w = o;
        } else if (nome.startsWith("Label")) {
            const bool centrata = nome == "Label1" || nome == "Label3";
            auto* e = new Etichetta(this, nome, posto, c.carattere,
                                    centrata ? Qt::AlignHCenter : Qt::AlignLeft, etichette[indice]);
            m_etichette[static_cast<std::size_t>(indice)] = e;
            w = e;
        } else if (nome == "Picture1") {
            m_picture1 = new CasellaImmagine(this, nome, posto, QStringLiteral(":/immagini/luna.jpg"),
                                             descrizione_luna);
            w = m_picture1;
        }
        if (precedente != nullptr)
            setTabOrder(precedente, w);
        precedente = w;
    }

    // "Non lo so" stands selected from the start; an answer counts only when the selection changes to it,
    // so clicking the chosen answer again changes nothing.
    Option(4)->setChecked(true);
    for (PulsanteOpzione* o : m_opzioni)
        if (o != nullptr)
            connect(o, &QAbstractButton::toggled, this, [this, o](bool scelta) {
                if (scelta)
                    Option_Click(o);
            });

    if (m_scheda.orologio) {
        m_timer1.setTimerType(Qt::PreciseTimer);
        m_timer1.setInterval(1000);
        connect(&m_timer1, &QTimer::timeout, this, &Domanda::Timer1_Timer);
        m_timer1.start();
    }
}

bool Domanda::focusNextPrevChild(bool avanti) {
    QWidget* da = focusWidget();
    QWidget* a = da != nullptr ? PulsanteOpzione::fermata_di_tab(da, avanti) : nullptr;
    if (a == nullptr)
        return Finestra::focusNextPrevChild(avanti);
    a->setFocus(avanti ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void Domanda::Form_Load() {
    // The question asks about its picture: without it there is nothing to answer.
    if (m_picture1 != nullptr && !m_picture1->immagine_leggibile()) {
        m_programma.errore_di_esecuzione(
            QStringLiteral("l'immagine della domanda %1 non si può leggere.").arg(m_scheda.numero));
        return;
    }
    if (m_scheda.orologio)
        quiz::avvia_orologio(m_programma.stato(), m_programma.adesso());
}

void Domanda::ferma_orologio() {
    m_timer1.stop();
}

void Domanda::Timer1_Timer() {
    quiz::tick(m_programma.stato(), m_programma.adesso());
}

void Domanda::Option_Click(PulsanteOpzione* scelta) {
    try {
        quiz::applica_risposta(m_programma.stato(), m_scheda.numero, scelta->objectName().toStdString());
    } catch (const quiz::overflow_punteggio&) {
        m_programma.errore_di_esecuzione(
            QStringLiteral("il punteggio è uscito dai limiti che può assumere."));
        return;
    }
    for (PulsanteOpzione* o : m_opzioni)
        if (o != nullptr && o != scelta)
            o->setEnabled(false);
}

void Domanda::Command1_Click() {
    const int n = m_scheda.numero;
    // The quiz was written to show the next window before hiding this one for its first two steps, and to
    // hide first from the third on; the order is kept, as it decides what the desktop shows in between.
    if (n <= 2) {
        m_programma.domanda(n + 1).mostra();
        nascondi();
    } else if (n < 20) {
        nascondi();
        m_programma.domanda(n + 1).mostra();
    } else {
        nascondi();
        Risultato& risultato = m_programma.risultato();
        risultato.mostra();
        quiz::Module1& stato = m_programma.stato();
        // The seconds up to this press, even when the last tick is still queued behind it.
        quiz::tick(stato, m_programma.adesso());
        risultato.scrivi(stato.punteggio, stato.secondi.value_or(0));
        m_programma.ferma_orologio();
    }
}
