// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include <domande.h>

#include <QtTest>

#include <map>

using namespace quiz;

namespace {
// Checks the question bank as data: numbering and window names, points and their notices, one
// right answer per question, the order of the options, classification by control name, rejected
// lookups, captions, exact texts and the characters the texts use. q turns a std::string_view into
// a QString decoded as UTF-8 with its explicit size, so bank strings can be compared with Qt
// strings.
QString q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
} // namespace

class TestDomande : public QObject {
    Q_OBJECT

private slots:
    void venti_schede_in_ordine() {
        QCOMPARE(elenco_domande.size(), std::size_t{20});
        for (int n = 1; n <= 20; ++n) {
            // Each number 1..20 must resolve to the record carrying that number, so array position
            // and numero agree.
            const scheda_domanda* s = domanda(n);
            QVERIFY(s != nullptr);
            QCOMPARE(s->numero, n);
            QCOMPARE(q(s->finestra), QStringLiteral("domanda%1").arg(n));
            QCOMPARE(q(s->etichetta_numero), QStringLiteral("%1.").arg(n));
            QCOMPARE(q(s->punto_interrogativo), QStringLiteral("?"));
            QCOMPARE(s->immagine, n == 13);
            // One question owns the run's clock: the first.
            QCOMPARE(s->orologio, n == 1);
        }
        // Ties the scan in domanda_con_orologio to the flag checked above.
        QCOMPARE(domanda_con_orologio(), 1);
    }

    void punti_e_avvisi() {
        std::map<int, int> quante_per_punti;
        int totale = 0;
        for (const scheda_domanda& s : elenco_domande) {
            totale += s.punti;
            ++quante_per_punti[s.punti];
            // The notice names the points, as one digit; question 1's alone ends in a space.
            const QString atteso = QStringLiteral("Punti per risposta giusta: +%1%2")
                                       .arg(s.punti)
                                       .arg(s.numero == 1 ? QStringLiteral(" ") : QString());
            QCOMPARE(q(s.avviso_punti), atteso);
            // Every shown option classifies with the question's full points, wrong and Non lo so
            // included, so the caller alone decides what a wrong answer costs.
            for (const risposta& r : s.opzioni())
                QCOMPARE(classifica_risposta(s.numero, r.controllo)->punti, s.punti);
        }
        // 41 is the score of a run with every answer right, which is the top band in
        // scegli_commento.
        QCOMPARE(totale, 41);
        // Five questions worth 1, ten worth 2, four worth 3 and one worth 4 make 20 questions, and
        // 5 + 20 + 12 + 4 = 41.
        QCOMPARE(quante_per_punti, (std::map<int, int>{{1, 5}, {2, 10}, {3, 4}, {4, 1}}));
    }

    void una_risposta_giusta_per_domanda() {
        std::map<std::string_view, int> giuste;
        for (const scheda_domanda& s : elenco_domande) {
            int n_giuste = 0;
            for (const risposta& r : s.opzioni())
                if (classifica_risposta(s.numero, r.controllo)->tipo == esito::giusta) {
                    ++n_giuste;
                    ++giuste[r.controllo];
                }
            QCOMPARE(n_giuste, 1);
        }
        // 6 + 9 + 5 = 20 right answers, none of them under Option4, whose classification is always
        // non_lo_so.
        QCOMPARE(giuste, (std::map<std::string_view, int>{{"Option1", 6}, {"Option2", 9}, {"Option3", 5}}));
    }

    void opzioni_dall_alto_in_basso() {
        for (const scheda_domanda& s : elenco_domande) {
            const auto o = s.opzioni();
            const bool tredici = s.numero == 13;
            // Question 13 shows three options, so its Option4 sits at index 2 and there is no
            // Option3 to check.
            QCOMPARE(o.size(), tredici ? std::size_t{3} : std::size_t{4});
            QCOMPARE(q(o[0].controllo), QStringLiteral("Option1"));
            QCOMPARE(q(o[1].controllo), QStringLiteral("Option2"));
            if (!tredici)
                QCOMPARE(q(o[2].controllo), QStringLiteral("Option3"));
            QCOMPARE(q(o.back().controllo), QStringLiteral("Option4"));
            QCOMPARE(q(o.back().testo), QStringLiteral("Non lo so"));
            // Non lo so is recognised by its control name in every record.
            QCOMPARE(classifica_risposta(s.numero, "Option4")->tipo, esito::non_lo_so);
        }
    }

    // Each row pairs a control with the text it shows, so the same text can be checked as right in
    // one question and wrong in another, as Arturo is in questions 1 and 3.
    void classifica_per_nome_non_per_testo_data() {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("controllo");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("tipo");
        QTest::newRow("Arturo sbagliata in 1") << 1 << "Option2"
                                               << "Arturo" << int(esito::sbagliata);
        QTest::newRow("Arturo giusta in 3") << 3 << "Option2"
                                            << "Arturo" << int(esito::giusta);
        QTest::newRow("Regolo") << 1 << "Option1"
                                << "Regolo" << int(esito::giusta);
        QTest::newRow("13 Crescente") << 13 << "Option1"
                                      << "Crescente" << int(esito::giusta);
        QTest::newRow("13 Decrescente") << 13 << "Option2"
                                        << "Decrescente" << int(esito::sbagliata);
        QTest::newRow("9 latitudine")
            << 9 << "Option2"
            << "Ad un'altezza pari alla latitudine del luogo" << int(esito::sbagliata);
        QTest::newRow("9 90-latitudine")
            << 9 << "Option3"
            << "Ad un' altezza pari a 90-latitudine del luogo" << int(esito::giusta);
        // Trailing spaces are part of the stored text, so the comparison fails if one is trimmed.
        QTest::newRow("6 con spazio finale") << 6 << "Option2"
                                             << "Il risultato dell'espulsione dei gas di una stella di medie "
                                                "dimensioni nella fase finale della sua vita "
                                             << int(esito::giusta);
        QTest::newRow("7 con spazio finale")
            << 7 << "Option2"
            << "Una nube di gas freddo che si frappone tra l'osservatore e una nebulosa ad emissione "
            << int(esito::giusta);
        QTest::newRow("19 con spazio finale")
            << 19 << "Option2"
            << "Una stella doppia fisica molto stretta genera una variabile ad eclisse "
            << int(esito::giusta);
        QTest::newRow("20 gradi") << 20 << "Option1"
                                  << "Circa 10.000.000 °C" << int(esito::sbagliata);
    }

    void classifica_per_nome_non_per_testo() {
        QFETCH(int, numero);
        QFETCH(QString, controllo);
        QFETCH(QString, testo);
        QFETCH(int, tipo);
        const scheda_domanda* s = domanda(numero);
        const auto o = s->opzioni();
        // The option is found by control name; the text check then proves the row's pairing before
        // the classification is compared.
        const auto r =
            std::find_if(o.begin(), o.end(), [&](const risposta& x) { return q(x.controllo) == controllo; });
        QVERIFY(r != o.end());
        QCOMPARE(q(r->testo), testo);
        const auto c = classifica_risposta(numero, controllo.toStdString());
        QVERIFY(c.has_value());
        QCOMPARE(int(c->tipo), tipo);
    }

    void fuori_dall_elenco_data() {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("controllo");
        // 0, 21 and -1 fall outside 1..20, so domanda gives nullptr and nothing is returned.
        QTest::newRow("zero") << 0 << "Option1";
        QTest::newRow("ventuno") << 21 << "Option1";
        QTest::newRow("negativo") << -1 << "Option4";
        // The record has a fourth slot, but opzioni() hides it and none of the shown options is
        // Option3.
        QTest::newRow("13 senza Option3") << 13 << "Option3";
        QTest::newRow("Option5") << 5 << "Option5";
        // Control names must match exactly, case included.
        QTest::newRow("minuscolo") << 5 << "option1";
        QTest::newRow("vuoto") << 5 << "";
    }

    void fuori_dall_elenco() {
        QFETCH(int, numero);
        QFETCH(QString, controllo);
        QVERIFY(!classifica_risposta(numero, controllo.toStdString()).has_value());
    }

    void didascalie() {
        // Index 0 is question 1, whose caption prima_domanda sets with a small a.
        QCOMPARE(q(elenco_domande[0].didascalia), QStringLiteral("Sidrella di astronomia"));
        for (int n = 2; n <= 20; ++n)
            QCOMPARE(q(domanda(n)->didascalia), QStringLiteral("Sidrella di Astronomia"));
    }

    void testi_esatti_data() {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("testo");
        QTest::newRow("1") << 1 << "Qual'è il nome della stella alfa della costellazione del Leone";
        QTest::newRow("5 spazio finale") << 5 << "Un'eclisse di Sole è il risultato di una sovrapposizione: ";
        QTest::newRow("11 il più lungo") << 11
                                         << "Una declinazione di 0° alla latitudine di Roma a quale altezza "
                                            "sull'orizzonte corrisponde guardando in direzione sud";
        QTest::newRow("13") << 13
                            << "Quando la falce di Luna assume la seguente forma (immagine) si dice che è";
        QTest::newRow("15 spazio finale")
            << 15
            << "Qual è l'ingrandimento raggiunto da un telescopio rifrattore avente "
               "una focale di 1000mm e un oculare di 20mm ";
    }

    void testi_esatti() {
        QFETCH(int, numero);
        QFETCH(QString, testo);
        QCOMPARE(q(domanda(numero)->testo), testo);
    }

    void caratteri_ammessi() {
        // Besides ASCII the texts use five letters only; no double quote, tab or line break; six end in a
        // space.
        const QString ammessi = QStringLiteral("èéòù°");
        int con_spazio_finale = 0;
        qsizetype piu_lungo = 0;
        for (const scheda_domanda& s : elenco_domande) {
            // Captions, question texts, notices and shown option texts are checked; opzioni()
            // leaves out the empty fourth slot of question 13.
            QStringList testi = {q(s.didascalia), q(s.testo), q(s.avviso_punti)};
            for (const risposta& r : s.opzioni())
                testi << q(r.testo);
            for (const QString& t : testi) {
                // Each QChar is one UTF-16 unit, and each of the five allowed characters fits in
                // one, so contains() can test them one at a time.
                for (const QChar c : t)
                    QVERIFY2((c.unicode() >= 32 && c.unicode() < 127 && c != u'"') || ammessi.contains(c),
                             qPrintable(t));
                con_spazio_finale += t.endsWith(u' ');
                piu_lungo = std::max(piu_lungo, t.size());
            }
        }
        // The six are question 1's notice, the texts of questions 5 and 15 and the second option
        // of questions 6, 7 and 19.
        QCOMPARE(con_spazio_finale, 6);
        // Measured in UTF-16 units; testi_esatti labels question 11's text as the longest.
        QCOMPARE(piu_lungo, qsizetype{116});
    }
};

QTEST_APPLESS_MAIN(TestDomande)
#include "tst_domande.moc"
