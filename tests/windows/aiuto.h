// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/uscita.h"
#include "forms/programma.h"

#include <risposta_box.h>

#include <QApplication>
#include <QStringList>
#include <QTest>

#include <chrono>
#include <optional>
#include <vector>

// A program run whose end is recorded instead of leaving the process.
struct Partita {
    std::vector<int> uscite;
    // While set, the run's clock reads this instant instead of the steady clock; `avanza` moves it.
    std::optional<quiz::orologio_stabile::time_point> orologio_finto;
    Programma programma{[this](int stato) { uscite.push_back(stato); },
                        [this] { return orologio_finto ? *orologio_finto : quiz::orologio_stabile::now(); }};

    void ferma_il_tempo() { orologio_finto = quiz::orologio_stabile::now(); }
    void avanza(std::chrono::milliseconds quanto) { *orologio_finto += quanto; }

    // Start-up, answering the welcome box.
    void avvia(BoxVisto* benvenuto = nullptr);
    // From the name entry to window `posizione` of the sequence (1 = dati_personali ... 23 = risultato),
    // answering nothing.
    void vai_a(int posizione);
};

// The created window of that name, or nullptr.
Finestra* finestra_di_nome(Programma& programma, const QString& nome);

// Waits until `finestra` has the keyboard focus: it is the focus window and holds the focus widget.
// QTest::qWaitForWindowActive settles for "exposed" where windows cannot be activated on request, as on
// Wayland, where the compositor gives the focus in its own time.
[[nodiscard]] bool attendi_fuoco(QWidget& finestra);

// The object names of the program's top-level windows on screen.
QStringList finestre_visibili();

// A time limit in milliseconds, stretched by SIDRELLA_RALLENTAMENTO when the build is instrumented
// (sanitizers make every step several times slower without making the program any less fit).
qint64 limite_ms(qint64 base);

// Loads the design's fonts and Qt's Italian strings, as the program does at start.
void prepara_test();

// A window test's main: QTEST_MAIN's set-up, and the end the program itself comes to (see uscita), where Qt
// 6.4's Wayland plugin could otherwise hang the finished test for good as it disconnects.
template <class Prove> int esegui_prove(int argc, char* argv[]) {
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    Prove prove;
    return uscita(QTest::qExec(&prove, argc, argv));
}
