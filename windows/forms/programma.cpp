// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/programma.h"

#include "forms/dati_personali.h"
#include "forms/domanda.h"
#include "forms/inizio.h"
#include "forms/risultato.h"
#include "toolkit/msgbox.h"

#include <algorithm>
#include <stdexcept>

Programma::Programma(Uscita uscita, Orologio orologio)
    : m_uscita(std::move(uscita))
    , m_orologio(std::move(orologio)) {}

Programma::~Programma() = default;

template <class F, class... A> F& Programma::slot(std::unique_ptr<F>& s, A&&... argomenti) {
    if (!s) {
        s = std::make_unique<F>(*this, std::forward<A>(argomenti)...);
        s->Form_Load();
    }
    return *s;
}

DatiPersonali& Programma::dati_personali() {
    return slot(m_dati_personali);
}

Inizio& Programma::inizio() {
    return slot(m_inizio);
}

Domanda& Programma::domanda(int numero) {
    if (numero < 1 || numero > static_cast<int>(m_domande.size()))
        throw std::out_of_range("domanda fuori dall'elenco");
    return slot(m_domande[static_cast<std::size_t>(numero - 1)], numero);
}

Risultato& Programma::risultato() {
    return slot(m_risultato);
}

std::vector<Finestra*> Programma::finestre_create() const {
    std::vector<Finestra*> f;
    if (m_dati_personali)
        f.push_back(m_dati_personali.get());
    if (m_inizio)
        f.push_back(m_inizio.get());
    for (const auto& d : m_domande)
        if (d)
            f.push_back(d.get());
    if (m_risultato)
        f.push_back(m_risultato.get());
    return f;
}

void Programma::ferma_orologio() {
    const int n = quiz::domanda_con_orologio();
    if (n >= 1 && n <= static_cast<int>(m_domande.size()) && m_domande[static_cast<std::size_t>(n - 1)])
        m_domande[static_cast<std::size_t>(n - 1)]->ferma_orologio();
}

void Programma::avvia() {
    dati_personali();
}

void Programma::termina(int stato) {
    if (terminato())
        return;
    m_stato_uscita = stato;
    chiudi();
}

void Programma::chiudi() {
    ferma_orologio();
    for (Finestra* f : finestre_create())
        f->hide();
    m_uscita(*m_stato_uscita);
}

void Programma::errore_di_esecuzione(const QString& spiegazione) {
    if (terminato())
        return;
    // The box belongs to the window on screen, so that it cannot fall behind it.
    const auto finestre = finestre_create();
    const auto visibile =
        std::find_if(finestre.begin(), finestre.end(), [](Finestra* f) { return f->isVisible(); });
    // The run ends here: what the handler that met the error still does shows and hides nothing, and the
    // windows stay as they are while the user reads why, until the answer closes them.
    m_stato_uscita = 1;
    MsgBox(QStringLiteral("Errore di esecuzione: %1").arg(spiegazione) + QChar(13) +
               QStringLiteral("Il programma verrà chiuso."),
           16, {}, visibile != finestre.end() ? *visibile : nullptr, &m_vita, [this](int) { chiudi(); });
}
