// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/dati_personali.h"

#include "controls/aspetto.h"
#include "controls/etichetta.h"
#include "controls/pulsante_comando.h"
#include "forms/inizio.h"
#include "forms/programma.h"
#include "toolkit/caratteri.h"
#include "toolkit/msgbox.h"
#include "toolkit/twips.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include <limits>

namespace {

constexpr int vbKeyReturn = 13;

const QString benvenuto =
    QStringLiteral("Benvenuti ") + QChar(13) +
    QStringLiteral("Vi ricordo che per partecipare al sidrella è necessario inserire il vostro nome per "
                   "l'assegnazione del punteggio finale..") +
    QChar(13) + QStringLiteral("I dati non saranno soggetti ad alcun tipo di manipolazione") + QChar(13) +
    QStringLiteral("Autore: Talvenor");

// The plain ground of the background picture, around its emblem.
const QColor fondo_immagine(226, 226, 226);

QLineEdit* casella_di_testo(QWidget* finestra, const char* nome, const QRect& posto) {
    auto* c = new QLineEdit(finestra);
    c->setObjectName(QString::fromLatin1(nome));
    c->setGeometry(posto);
    c->setMaxLength(std::numeric_limits<int>::max()); // no length limit
    colori_casella(c);
    return c;
}

} // namespace

DatiPersonali::DatiPersonali(Programma& programma)
    : Finestra(programma, "dati_personali", QStringLiteral("Finestra Inserimento dati"), {7335, 5835},
               Stato::massimizzata, Posto::centrato)
    , m_sfondo(QStringLiteral(":/immagini/sfondo.bmp")) {
    // Tab order: Label1, nome, Label2, cognome, inserimento_dati, Command1, Label3.
    auto* label1 =
        new Etichetta(this, "Label1", twips::in_pixel(240, 1200, 2055, 375), caratteri::predefinito,
                      Qt::AlignLeft, QStringLiteral("Inserite il vostro nome"));
    m_nome = casella_di_testo(this, "nome", twips::in_pixel(2760, 1200, 2535, 375));
    auto* label2 =
        new Etichetta(this, "Label2", twips::in_pixel(240, 1800, 2055, 375), caratteri::predefinito,
                      Qt::AlignLeft, QStringLiteral("Inserite il vostro cognome"));
    m_cognome = casella_di_testo(this, "cognome", twips::in_pixel(2760, 1920, 2535, 375));
    // Each text box is named, for assistive technology, by the label beside it.
    label1->setBuddy(m_nome);
    label2->setBuddy(m_cognome);
    m_inserimento_dati = new PulsanteComando(this, "inserimento_dati", twips::in_pixel(2280, 2760, 2535, 615),
                                             QStringLiteral("OK !"));
    m_command1 = new PulsanteComando(this, "Command1", twips::in_pixel(6000, 5160, 1095, 495),
                                     QStringLiteral("Uscita"));
    auto* titolo = new Etichetta(this, "Label3", twips::in_pixel(720, 120, 5895, 855),
                                 {.faccia = "Nimrod", .punti = 24, .sottolineato = true}, Qt::AlignHCenter,
                                 QStringLiteral("Inserimento dati..."), Etichetta::Sfondo::trasparente);
    titolo->setFrameStyle(QFrame::Box | QFrame::Plain);
    titolo->setLineWidth(1);
    titolo->imposta_sfondo_dietro(fondo_immagine);

    setTabOrder(m_nome, m_cognome);
    setTabOrder(m_cognome, m_inserimento_dati);
    setTabOrder(m_inserimento_dati, m_command1);

    m_nome->installEventFilter(this);
    m_cognome->installEventFilter(this);
    connect(m_inserimento_dati, &QPushButton::clicked, this, &DatiPersonali::inserimento_dati_Click);
    connect(m_command1, &QPushButton::clicked, this, &DatiPersonali::Command1_Click);
}

void DatiPersonali::Form_Load() {
    // The window comes up once the welcome box is answered, with every face there (the page fetches those
    // the box does not use while the box is up).
    MsgBox(benvenuto, 0, {}, nullptr, this,
           [this](int) { caratteri::quando_pronte(this, [this] { mostra(); }); });
    caratteri::chiedi_le_altre();
}

bool DatiPersonali::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const auto* tasto = static_cast<QKeyEvent*>(evento);
        const bool invio = tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter;
        if (invio && oggetto == m_nome)
            nome_KeyDown(vbKeyReturn);
        else if (invio && oggetto == m_cognome)
            cognome_KeyDown(vbKeyReturn);
    }
    return Finestra::eventFilter(oggetto, evento);
}

void DatiPersonali::nome_KeyDown(int KeyCode) {
    if (KeyCode == vbKeyReturn)
        m_cognome->setFocus();
}

void DatiPersonali::cognome_KeyDown(int KeyCode) {
    if (KeyCode == vbKeyReturn)
        m_inserimento_dati->setFocus();
}

void DatiPersonali::inserimento_dati_Click() {
    // Every press, accepted or refused, writes the greeting: a refused one creates the start window,
    // hidden, already greeting the name typed so far, once the box is answered.
    const auto saluta = [this] {
        m_programma.inizio().Label1()->setText(QStringLiteral("Benvenuto ") + m_nome->text());
    };
    // Only the empty string is empty: a name of spaces is a name, and nothing is trimmed.
    const QString nome = m_nome->text();
    if (!nome.isEmpty() && !m_cognome->text().isEmpty()) {
        m_programma.inizio().mostra();
        nascondi();
        saluta();
    } else {
        MsgBox(nome.isEmpty() ? QStringLiteral("Devi inserire il tuo nome")
                              : QStringLiteral("Devi inserire il tuo cognome"),
               21, QStringLiteral("Inserimento dati scorretto"), this, this, [saluta](int) { saluta(); });
    }
}

void DatiPersonali::Command1_Click() {
    m_programma.termina(0);
}

void DatiPersonali::paintEvent(QPaintEvent* e) {
    Finestra::paintEvent(e);
    QPainter p(this);
    const QImage& sfondo = m_sfondo.immagine();
    p.drawImage(QRect(QPoint(0, 0), twips::immagine(sfondo.size())), sfondo);
}

void DatiPersonali::hideEvent(QHideEvent* e) {
    m_sfondo.rilascia();
    Finestra::hideEvent(e);
}
