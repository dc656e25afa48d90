// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "aiuto.h"

#include "controls/etichetta.h"
#include "controls/pulsante_comando.h"
#include "controls/pulsante_opzione.h"
#include "forms/dati_personali.h"
#include "forms/domanda.h"
#include "forms/inizio.h"
#include "forms/risultato.h"
#include <domande.h>

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

namespace {

// Which option to choose in each question: "giusta", "sbagliata", "Option4" (left as it is) or a control
// name.
QString controllo_per(int n, const QString& scelta) {
    // Takes exactly seven characters of the record's right-answer control name, the length of
    // "Option1" to "Option4", so the result compares directly with the other choices here and with
    // control object names.
    const QString giusta = QString::fromLatin1(quiz::domanda(n)->giusta.data(), 7);
    if (scelta == "giusta")
        return giusta;
    // A wrong choice is always one of the first two options: Option2 where Option1 is right,
    // Option1 otherwise. For example, a question whose right answer is Option3 gets Option1.
    if (scelta == "sbagliata")
        return giusta == "Option1" ? QStringLiteral("Option2") : QStringLiteral("Option1");
    // Any other entry, "Option4" included, passes through as a control name; the caller skips the
    // click for "Option4", which leaves the group's selection as it is.
    return scelta;
}

// Compared character for character with the result window's comment label, so the spaces at either
// end and every letter must stay exactly as written.
const QString commento_massimo = QStringLiteral("NO COMMENT... GRANDIOSO... IL MASSIMO PUNTEGGIO.. "
                                                "Complimenti genio dell'astronomia!!! Nessuno come te!");
// The slow and fast minimum comments differ only by time: the rows below put the boundary between
// 19 and 20 seconds at -20 points.
const QString commento_minimo_lento = QStringLiteral(
    " Un punteggio più basso è difficle ottenerlo.. sei molto lontano da questa scienza. Che ne "
    "dici di avvicinarti un po'!");
const QString commento_minimo_veloce =
    QStringLiteral(" Un punteggio più basso del genere è difficile ottenerlo! Non ti sei impegnato ");
// The zero-point comments switch between 29 and 30 seconds, and a run under one second also counts
// as fast.
const QString commento_zero_veloce = QStringLiteral(
    "Bravo.. due sono le cose: o non hai risposto a niente o sei zero nel senso che sei migliore "
    "dei negativi! Non ti esaltare però");
const QString commento_zero_lento =
    QStringLiteral("Equilibrato! ZERO PUNTI!! Eppure..ti sei impegnato.. studia un po' va! ");

} // namespace

class TestPartita : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepara_test(); }

    // Each row gives twenty choices (entry n-1 for question n), the seconds to advance at question
    // 10, and the points and comment text the result window must show.
    void partita_intera_data() {
        QTest::addColumn<QStringList>("scelte"); // one entry per question
        QTest::addColumn<int>("tick");           // seconds the clock advances during the run
        QTest::addColumn<QString>("punti");
        QTest::addColumn<QString>("commento");

        // All right gives 41, the same maximum Label9 shows. Each wrong answer costs one point, so
        // twenty wrong ones give -20, Label8's minimum.
        QTest::newRow("tutte giuste") << QStringList(20, "giusta") << 95 << "41" << commento_massimo;
        QTest::newRow("tutte sbagliate lenta")
            << QStringList(20, "sbagliata") << 20 << "-20" << commento_minimo_lento;
        QTest::newRow("tutte sbagliate veloce")
            << QStringList(20, "sbagliata") << 19 << "-20" << commento_minimo_veloce;
        QTest::newRow("Non lo so in 29 s") << QStringList(20, "Option4") << 29 << "0" << commento_zero_veloce;
        QTest::newRow("Non lo so in 30 s") << QStringList(20, "Option4") << 30 << "0" << commento_zero_lento;
        QTest::newRow("Non lo so in meno di un secondo")
            << QStringList(20, "Option4") << 0 << "0" << commento_zero_veloce;

        // Right on 1-10 (2+1+2+1+3+2+1+1+2+3 = 18), wrong on 11-15 (-5), "Non lo so" on the rest: 13.
        QStringList misto;
        for (int n = 1; n <= 20; ++n)
            misto << (n <= 10 ? "giusta" : n <= 15 ? "sbagliata" : "Option4");
        // 143 seconds with 13 points selects a graded comment rather than one of the fixed
        // extremes above.
        QTest::newRow("misto") << misto << 143 << "13"
                               << QStringLiteral(
                                      "Il tuo voto è 6.. sei abbastanza preparato ma non all'eccellenza. "
                                      "Evviva l'astronomia!");
    }

    void partita_intera() {
        QFETCH(QStringList, scelte);
        QFETCH(int, tick);
        QFETCH(QString, punti);
        QFETCH(QString, commento);

        Partita partita;
        // Stops the clock before the run starts, so the avanza calls below are what move time, and
        // the shown seconds can equal `tick` exactly.
        partita.ferma_il_tempo();
        partita.avvia();
        // Reaches the first question, which the loop below starts from.
        partita.vai_a(3);
        Programma& p = partita.programma;
        for (int n = 1; n <= 20; ++n) {
            Domanda& d = p.domanda(n);
            const QString c = controllo_per(n, scelte[n - 1]);
            // "Option4" is never clicked: the group's own initial state stands for "Non lo so",
            // worth 0 points.
            if (c != "Option4")
                QTest::mouseClick(d.findChild<PulsanteOpzione*>(c), Qt::LeftButton);
            if (n == 10) { // the clock goes on behind the later questions
                // Each simulated second advances the clock by 1000 ms and then calls domanda1's
                // tick handler directly. The timer belongs to domanda1 even while a later question
                // is on screen.
                for (int s = 0; s < tick; ++s) {
                    partita.avanza(std::chrono::milliseconds(1000));
                    p.domanda(1).Timer1_Timer();
                }
                // The extra 600 ms is truncated, not rounded: 95 s 600 ms is shown as "95".
                partita.avanza(std::chrono::milliseconds(600)); // part of a second more: not counted
            }
            // OK moves to the next question; on question 20 it brings up the result window.
            QTest::mouseClick(d.Command1(), Qt::LeftButton);
        }

        Risultato& r = p.risultato();
        QVERIFY(r.isVisible());
        QCOMPARE(r.points()->text(), punti);
        QCOMPARE(r.tempo()->text(), QString::number(tick));
        QCOMPARE(r.commento()->text(), commento);
        // Label8 and Label9 are fixed texts, the same in every row whatever the score.
        QCOMPARE(r.findChild<Etichetta*>("Label8")->text(), QStringLiteral("- 20"));
        QCOMPARE(r.findChild<Etichetta*>("Label9")->text(), QStringLiteral(" 41"));

        // The clock has stopped: waiting on the result changes nothing.
        QVERIFY(!p.domanda(1).Timer1()->isActive());
        // The result's button ends the run; `uscite` records each exit code, so exactly one exit
        // with code 0 is expected.
        QTest::mouseClick(r.Command1(), Qt::LeftButton);
        QCOMPARE(partita.uscite, std::vector<int>{0});
    }

    // The process stopped for 8.4 s during question 2 (a debugger, a frozen desktop, a loaded machine):
    // no tick ran meanwhile, yet the seconds shown are those that really passed.
    void uno_stallo_non_perde_secondi() {
        Partita partita;
        partita.ferma_il_tempo();
        partita.avvia();
        partita.vai_a(4);
        Programma& p = partita.programma;
        // 8.4 s pass with no tick, then a single tick. The count comes from elapsed time, not from
        // the number of ticks, so it reads 8 (8.4 truncated).
        partita.avanza(std::chrono::milliseconds(8400));
        p.domanda(1).Timer1_Timer(); // the one tick that runs when the process goes on
        QCOMPARE(*p.stato().secondi, std::int64_t{8});
        // 8.4 + 0.7 = 9.1 s when OK is pressed, so the result shows 9 even though no tick ran for
        // the ninth second.
        partita.avanza(std::chrono::milliseconds(700)); // OK pressed before the next tick
        for (int n = 2; n <= 20; ++n)
            QTest::mouseClick(p.domanda(n).Command1(), Qt::LeftButton);
        QCOMPARE(p.risultato().tempo()->text(), QStringLiteral("9"));
        // Five more seconds and a tick after the result leave it at 9, which shows the clock
        // stopped when the result appeared.
        partita.avanza(std::chrono::milliseconds(5000)); // the clock has stopped with the result
        p.domanda(1).Timer1_Timer();
        QCOMPARE(p.risultato().tempo()->text(), QStringLiteral("9"));
    }

    void overflow_del_punteggio_ferma_la_partita() {
        Partita partita;
        partita.avvia();
        partita.vai_a(3);
        // 32767 is the largest 16-bit signed value, so answering now would push the score past
        // what it can hold.
        partita.programma.stato().punteggio = 32767;
        BoxVisto errore;
        // Answers the error box with OK as soon as it appears and records its title, text, icon,
        // owner and count in `errore`.
        RispostaAlBox risposta(QMessageBox::Ok, &errore);
        Domanda& d = partita.programma.domanda(1);
        QTest::mouseClick(d.findChild<PulsanteOpzione*>("Option1"), Qt::LeftButton);
        // `risposto()` is false if no box came up; `errore()` then says why.
        QVERIFY2(risposta.risposto(), qPrintable(risposta.errore()));

        QCOMPARE(errore.volte, 1);
        QCOMPARE(errore.titolo, QStringLiteral("Sidrella di astronomia"));
        QVERIFY(errore.testo.contains(QStringLiteral("punteggio")));
        QCOMPARE(errore.icona, QMessageBox::Critical);
        QCOMPARE(errore.finestra, QStringLiteral("domanda1")); // the window on screen owns it
        QCOMPARE(partita.uscite, std::vector<int>{1});
        // The score is left as it was, and the run exits with code 1 with no window left and the
        // clock stopped.
        QCOMPARE(partita.programma.stato().punteggio, 32767);
        QVERIFY(finestre_visibili().isEmpty());
        QVERIFY(!d.Timer1()->isActive());
    }

    void solo_con_la_tastiera() {
        // Tab, the arrow keys, Space and Enter alone, from the welcome box to "Fine", every answer right.
        const auto tasto = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
        const auto fuoco = [] { return QApplication::focusWidget()->objectName(); };
        Partita partita;
        // The welcome box answered with Enter, as a user at the keyboard would.
        RispostaAlBox invio(QMessageBox::NoButton, nullptr,
                            [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); });
        // Started through the program itself, so the welcome box comes up and is answered by the
        // Return above.
        partita.programma.avvia();
        QVERIFY(invio.risposto());

        DatiPersonali& d = partita.programma.dati_personali();
        QVERIFY(attendi_fuoco(d));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Mario"));
        tasto(Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Rossi"));
        tasto(Qt::Key_Return);
        // A second Return after the surname is needed before the start window takes focus.
        tasto(Qt::Key_Return);
        QVERIFY(attendi_fuoco(partita.programma.inizio()));
        tasto(Qt::Key_Space);

        for (int n = 1; n <= 20; ++n) {
            Domanda& q = partita.programma.domanda(n);
            QVERIFY(attendi_fuoco(q));
            // At most five Tabs to reach the option group, so a window without options fails at
            // the comparison below instead of looping.
            for (int i = 0; i < 5 && !fuoco().startsWith("Option"); ++i)
                tasto(Qt::Key_Tab);
            QCOMPARE(fuoco(), QStringLiteral("Option4")); // the group is entered at "Non lo so"
            const auto risposte = quiz::domanda(n)->opzioni();
            // Starts at the last option, where focus enters the group, and presses Up until the
            // index reaches the right answer. For example, with four options and Option2 right, i
            // goes 3, 2, 1: two presses. This relies on `opzioni()` listing options in on-screen
            // order.
            for (std::size_t i = risposte.size() - 1; risposte[i].controllo != quiz::domanda(n)->giusta; --i)
                tasto(Qt::Key_Up);
            tasto(Qt::Key_Space);
            // At most five Tabs again, this time to the OK button, which Return then presses.
            for (int i = 0; i < 5 && fuoco() != "Command1"; ++i)
                tasto(Qt::Key_Tab);
            tasto(Qt::Key_Return);
        }
        Risultato& r = partita.programma.risultato();
        QVERIFY(attendi_fuoco(r));
        QCOMPARE(r.points()->text(), QStringLiteral("41"));
        // On the result window focus lands on its button, so Space alone ends the run with exit
        // code 0.
        QCOMPARE(fuoco(), QStringLiteral("Command1"));
        tasto(Qt::Key_Space);
        QCOMPARE(partita.uscite, std::vector<int>{0});
    }

    void il_cognome_non_compare_piu() {
        Partita partita;
        partita.avvia();
        DatiPersonali& d = partita.programma.dati_personali();
        d.nome()->setText(QStringLiteral("Mario"));
        d.cognome()->setText(QStringLiteral("Cognomeunico"));
        // Confirms the name and surname, then runs on to the end so every window exists.
        QTest::mouseClick(d.inserimento_dati(), Qt::LeftButton);
        partita.vai_a(23);
        // Every created window except the form where the surname was typed must keep it out of its
        // title and labels. The start window greets by first name only.
        for (Finestra* f : partita.programma.finestre_create()) {
            if (f == &d)
                continue;
            QVERIFY(!f->windowTitle().contains("Cognomeunico"));
            for (QLabel* l : f->findChildren<QLabel*>())
                QVERIFY2(!l->text().contains("Cognomeunico"), qPrintable(f->objectName()));
        }
        QCOMPARE(partita.programma.inizio().Label1()->text(), QStringLiteral("Benvenuto Mario"));
    }
};

// Every test of this file runs through `esegui_prove`.
int main(int argc, char* argv[]) {
    return esegui_prove<TestPartita>(argc, argv);
}

#include "tst_partita.moc"
