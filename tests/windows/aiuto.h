#pragma once

#include <programma.h>

#include <QMessageBox>
#include <QStringList>

#include <vector>

// What a test saw of a message box before answering it.
struct BoxVisto {
    QString titolo;
    QString testo;
    QMessageBox::Icon icona = QMessageBox::NoIcon;
    QStringList pulsanti;
    int volte = 0;
};

// Answers the next modal message box, as soon as it is up, by pressing `pulsante` (or by closing it through
// its frame when `pulsante` is NoButton), recording what it showed.
void rispondi_al_box(QMessageBox::StandardButton pulsante, BoxVisto* visto = nullptr);

// A program run whose end is recorded instead of leaving the process.
struct Partita {
    std::vector<int> uscite;
    Programma programma{[this](int stato) { uscite.push_back(stato); }};

    // Start-up, answering the welcome box.
    void avvia(BoxVisto* benvenuto = nullptr);
    // From the name entry to window `posizione` of the sequence (1 = dati_personali ... 23 = risultato),
    // answering nothing.
    void vai_a(int posizione);
};

// The created window of that name, or nullptr.
Finestra* finestra_di_nome(Programma& programma, const QString& nome);

// The object names of the program's top-level windows on screen.
QStringList finestre_visibili();

// A time limit in milliseconds, stretched by SIDRELLA_RALLENTAMENTO when the build is instrumented
// (sanitizers make every step several times slower without making the program any less fit).
qint64 limite_ms(qint64 base);

// Loads the bundled fonts and Qt's Italian strings, as the program does at start.
void prepara_test();
