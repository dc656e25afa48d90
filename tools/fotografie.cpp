// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders every window of a run and both message boxes to PNG files, as a user at 96 dpi sees them
// restored to their designed size: in FOLDER under the toolkit's own palette, in FOLDER/scuro under a dark
// desktop palette. Usage: fotografie FOLDER
#include "app/applicazione.h"
#include "controls/pulsante_comando.h"
#include "controls/pulsante_opzione.h"
#include "forms/dati_personali.h"
#include "forms/domanda.h"
#include "forms/finestra.h"
#include "forms/inizio.h"
#include "forms/programma.h"
#include "forms/risultato.h"
#include "toolkit/testo.h"

#include <risposta_box.h>
#include <tavolozze.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>

#include <cstdio>

namespace {

QDir cartella;
bool tutte_scritte = true;

void salva(QWidget* w, const QString& nome) {
    const QString file = cartella.filePath(nome + QStringLiteral(".png"));
    const bool ok = w->grab().save(file);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(file));
    tutte_scritte = tutte_scritte && ok;
}

// Photographs the box that `azione` brings up, then answers it with `pulsante`.
template <class F>
void fotografa_il_box(const QString& nome, QMessageBox::StandardButton pulsante, F azione) {
    RispostaAlBox risposta(pulsante, nullptr, [&](QMessageBox& box) { salva(&box, nome); });
    azione();
    if (!risposta.risposto()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(nome), qPrintable(risposta.errore()));
        tutte_scritte = false;
    }
}

void fotografa(Finestra& f) {
    f.showNormal();
    f.resize(f.client_progettato());
    salva(&f, f.objectName());
}

// A whole run, every other question answered, to show both the open and the answered look.
void fotografa_la_partita() {
    Programma programma([](int) {});
    fotografa_il_box(QStringLiteral("box_benvenuto"), QMessageBox::Ok, [&] { programma.avvia(); });
    DatiPersonali& d = programma.dati_personali();
    fotografa(d);
    d.nome()->setText(QStringLiteral("Mario"));
    fotografa_il_box(QStringLiteral("box_dati_scorretti"), QMessageBox::Retry,
                     [&] { d.inserimento_dati()->click(); });
    d.cognome()->setText(QStringLiteral("Rossi"));
    d.inserimento_dati()->click();
    fotografa(programma.inizio());
    programma.inizio().command1()->click();
    for (int n = 1; n <= 20; ++n) {
        Domanda& q = programma.domanda(n);
        // Every other question answered, to show both the open and the answered look.
        if (n % 2 == 0) {
            auto* giusta = q.findChild<PulsanteOpzione*>(qtesto(quiz::domanda(n)->giusta));
            if (giusta == nullptr) {
                std::fprintf(stderr, "domanda%d has no button for its right answer\n", n);
                tutte_scritte = false;
            } else {
                giusta->click();
            }
        }
        fotografa(q);
        q.Command1()->click();
    }
    fotografa(programma.risultato());
}

bool apri_cartella(const QString& percorso) {
    cartella = QDir(percorso);
    if (cartella.mkpath(QStringLiteral(".")))
        return true;
    std::fprintf(stderr, "cannot create %s\n", qPrintable(percorso));
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: fotografie FOLDER\n");
        return 2;
    }
    prepara_applicazione(app);
    const QString percorso = QString::fromLocal8Bit(argv[1]);
    if (!apri_cartella(percorso))
        return 1;
    fotografa_la_partita();
    QApplication::setPalette(tavolozza_scura());
    if (!apri_cartella(percorso + QStringLiteral("/scuro")))
        return 1;
    fotografa_la_partita();
    if (!tutte_scritte) {
        std::fprintf(stderr, "some pictures were not written\n");
        return 1;
    }
    return 0;
}
