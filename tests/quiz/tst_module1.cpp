// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include <module1.h>

#include <QtTest>

#include <limits>

using namespace quiz;

namespace {

// Checks the run state: its starting values, whole runs, a mixed run in several orders, options
// that do not exist, the overflow check at both ends of the 16-bit score and the clock driven by
// made-up time points. giusta and sbagliata derive the controls to choose from the bank itself, so
// the runs follow its right answers without restating them.
std::string giusta(int n) {
    return std::string(domanda(n)->giusta);
}

// A wrong answer of question n: Option2 where Option1 is right, Option1 elsewhere.
std::string sbagliata(int n) {
    return giusta(n) == "Option1" ? "Option2" : "Option1";
}

} // namespace

class TestModule1 : public QObject {
    Q_OBJECT

private slots:
    void stato_iniziale() {
        const Module1 s;
        QCOMPARE(s.punteggio, std::int16_t{0});
        QVERIFY(!s.secondi.has_value());
    }

    void partite_intere_data() {
        QTest::addColumn<QString>("scelta");
        QTest::addColumn<int>("atteso");
        // A run with every answer right earns the bank's 41 points.
        QTest::newRow("tutte giuste") << "giusta" << 41;
        // Twenty wrong answers cost one point each, giving -20 whatever the questions are worth.
        QTest::newRow("tutte sbagliate") << "sbagliata" << -20;
        // Non lo so changes nothing, so the score stays 0.
        QTest::newRow("tutte Non lo so") << "Option4" << 0;
    }

    void partite_intere() {
        QFETCH(QString, scelta);
        QFETCH(int, atteso);
        Module1 s;
        for (int n = 1; n <= 20; ++n) {
            const std::string c = scelta == "giusta"      ? giusta(n)
                                  : scelta == "sbagliata" ? sbagliata(n)
                                                          : "Option4";
            // Every control used exists in its question, so each answer is classified.
            QVERIFY(applica_risposta(s, n, c).has_value());
        }
        QCOMPARE(int(s.punteggio), atteso);
    }

    void un_misto_in_qualsiasi_ordine() {
        // Right on the odd questions, wrong on multiples of 4, "Non lo so" on the rest.
        int atteso = 0;
        std::vector<std::pair<int, std::string>> scelte;
        for (int n = 1; n <= 20; ++n) {
            if (n % 2 == 1) {
                scelte.emplace_back(n, giusta(n));
                // The odd questions add their own points: 2, 2, 3, 1, 2, 4, 1, 3, 2 and 2.
                atteso += domanda(n)->punti;
            } else if (n % 4 == 0) {
                scelte.emplace_back(n, sbagliata(n));
                atteso -= 1;
            } else {
                scelte.emplace_back(n, "Option4");
            }
        }
        // Three passes over the same answers in different orders, each from a fresh state, must
        // give the same score, since each answer only adds or subtracts a fixed amount.
        for (int giro = 0; giro < 3; ++giro) {
            Module1 s;
            for (const auto& [n, c] : scelte)
                applica_risposta(s, n, c);
            QCOMPARE(int(s.punteggio), atteso);
            // Rotating by seven and then reversing reorders the list for the next pass.
            std::rotate(scelte.begin(), scelte.begin() + 7, scelte.end());
            std::reverse(scelte.begin(), scelte.end());
        }
        QCOMPARE(atteso, 17); // 22 points on the odd questions, five wrong answers
    }

    void opzione_inesistente_non_cambia_nulla() {
        Module1 s;
        // Question 13 shows no Option3 and question 0 does not exist; neither call touches the
        // score.
        QVERIFY(!applica_risposta(s, 13, "Option3").has_value());
        QVERIFY(!applica_risposta(s, 0, "Option1").has_value());
        QCOMPARE(s.punteggio, std::int16_t{0});
    }

    void overflow_data() {
        QTest::addColumn<int>("partenza");
        QTest::addColumn<QString>("controllo");
        // 32766 + 2 = 32768, one past the 16-bit maximum.
        QTest::newRow("giusta oltre il massimo")
            << int(std::numeric_limits<std::int16_t>::max()) - 1 << "Option1";
        // -32768 - 1 is one below the 16-bit minimum.
        QTest::newRow("sbagliata sotto il minimo")
            << int(std::numeric_limits<std::int16_t>::min()) << "Option2";
    }

    void overflow() {
        QFETCH(int, partenza);
        QFETCH(QString, controllo);
        Module1 s;
        s.punteggio = static_cast<std::int16_t>(partenza);
        // Question 1: Option1 is right and worth 2, Option2 wrong.
        QVERIFY_THROWS_EXCEPTION(overflow_punteggio, applica_risposta(s, 1, controllo.toStdString()));
        // The check runs before the write, so the rejected change leaves the score as it was.
        QCOMPARE(int(s.punteggio), partenza);
    }

    void togli_punto_ai_limiti() {
        std::int16_t p = 0;
        togli_punto(p);
        QCOMPARE(p, std::int16_t{-1});
        // One above the minimum can still go down once, reaching -32768 exactly; the next call
        // throws and leaves the score there.
        p = std::numeric_limits<std::int16_t>::min() + 1;
        togli_punto(p);
        QCOMPARE(p, std::numeric_limits<std::int16_t>::min());
        QVERIFY_THROWS_EXCEPTION(overflow_punteggio, togli_punto(p));
        QCOMPARE(p, std::numeric_limits<std::int16_t>::min());
    }

    // Ticks at the given offsets (ms from the start); `secondi` is the whole seconds elapsed at the last.
    void orologio_data() {
        QTest::addColumn<QList<qint64>>("tick_ms");
        QTest::addColumn<qint64>("atteso");
        QTest::newRow("no tick yet") << QList<qint64>{} << qint64{0};
        // 999 ms floors to 0 whole seconds.
        QTest::newRow("under a second") << QList<qint64>{999} << qint64{0};
        QTest::newRow("a tick each second") << QList<qint64>{1000, 2000, 3000} << qint64{3};
        QTest::newRow("late ticks") << QList<qint64>{1300, 2450, 3999} << qint64{3};
        // The process stopped for 8 s after the first tick: one tick when it runs again catches up.
        QTest::newRow("a stall") << QList<qint64>{1000, 9000} << qint64{9};
        // 40000 s is more than a 16-bit count could hold; secondi is 64-bit.
        QTest::newRow("past the 16-bit limit") << QList<qint64>{40000LL * 1000} << qint64{40000};
        // 86400.5 s floors to 86400.
        QTest::newRow("a day") << QList<qint64>{86400LL * 1000 + 500} << qint64{86400};
    }

    void orologio() {
        QFETCH(QList<qint64>, tick_ms);
        QFETCH(qint64, atteso);
        // The start is a time point 1000 hours past the clock's epoch, so no real clock is read
        // and the offsets are exact.
        const orologio_stabile::time_point inizio{std::chrono::hours(1000)};
        Module1 s;
        // A tick before avvia_orologio must not start the count.
        tick(s, inizio);
        QVERIFY(!s.secondi.has_value()); // not started: ignored
        avvia_orologio(s, inizio);
        QCOMPARE(*s.secondi, std::int64_t{0});
        for (qint64 ms : tick_ms)
            tick(s, inizio + std::chrono::milliseconds(ms));
        QCOMPARE(*s.secondi, std::int64_t{atteso});
    }

    void orologio_non_torna_indietro() {
        const orologio_stabile::time_point inizio{std::chrono::hours(1)};
        Module1 s;
        avvia_orologio(s, inizio);
        tick(s, inizio + std::chrono::seconds(5));
        // The earlier time alone would give 3, but the larger value, 5, is kept.
        tick(s, inizio + std::chrono::seconds(3)); // a tick handled out of order
        QCOMPARE(*s.secondi, std::int64_t{5});
    }
};

QTEST_APPLESS_MAIN(TestModule1)
#include "tst_module1.moc"
