// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include <commento.h>

#include <QtTest>

using namespace quiz;

namespace {
// Checks scegli_commento row by row against the expected texts, which are written out here in full
// so any change to a comment's wording fails a row. The rows sit on both edges of every band, on
// both sides of the two time thresholds and just outside the covered span. A null QString in a row
// means no comment is expected.
const QString basso_veloce =
    " Un punteggio più basso del genere è difficile ottenerlo! Non ti sei impegnato ";
const QString basso_lento =
    " Un punteggio più basso è difficle ottenerlo.. sei molto lontano da questa scienza. "
    "Che ne dici di avvicinarti un po'!";
const QString fascia2 = " Un pochino ti sarai pure impegnato ma i risultati... l'astronomia rimane un mondo "
                        "accessibile anche per te!";
const QString fascia3 =
    " Non sei bravo ma... forse potresti con un po' d'impegno migliorare e facendo meno il furbo!";
const QString zero_veloce =
    "Bravo.. due sono le cose: o non hai risposto a niente o sei zero nel senso che sei "
    "migliore dei negativi! Non ti esaltare però";
const QString zero_lento = "Equilibrato! ZERO PUNTI!! Eppure..ti sei impegnato.. studia un po' va! ";
const QString voto5 = "Il tuo voto è 5.. non disperare c'è chi fa peggio di te. L'astronomia è tutta per te!";
const QString voto6 =
    "Il tuo voto è 6.. sei abbastanza preparato ma non all'eccellenza. Evviva l'astronomia!";
const QString voto8 =
    "Il tuo voto è 8.. sei proprio in gamba. Complimenti anche se non sei ai massimi livelli!";
const QString voto9 =
    "Il tuo voto è 9.. o sei uno studioso della materia o sai già molte molte cose.. Complimenti comunque!!";
const QString massimo =
    "NO COMMENT... GRANDIOSO... IL MASSIMO PUNTEGGIO.. Complimenti genio dell'astronomia!!! Nessuno come te!";
} // namespace

class TestCommento : public QObject {
    Q_OBJECT

private slots:
    void fasce_data() {
        QTest::addColumn<int>("punteggio");
        QTest::addColumn<qint64>("secondi");
        QTest::addColumn<QString>("commento"); // null: no comment

        // -21 and 42 are one step beyond the lowest and highest bands.
        QTest::newRow("-21 nessuno") << -21 << qint64(5) << QString();
        QTest::newRow("-20 veloce") << -20 << qint64(0) << basso_veloce;
        QTest::newRow("-20 lento") << -20 << qint64(500) << basso_lento;
        // -15 is the top of the timed band: 19 s is still under the 20 s threshold, and 20 s
        // already reaches it.
        QTest::newRow("-15 a 19 s") << -15 << qint64(19) << basso_veloce;
        QTest::newRow("-15 a 20 s") << -15 << qint64(20) << basso_lento;
        // -14 starts a band without a time test, so 1 s and 100 s give the same text.
        QTest::newRow("-14 veloce") << -14 << qint64(1) << fascia2;
        QTest::newRow("-14 lento") << -14 << qint64(100) << fascia2;
        QTest::newRow("-10") << -10 << qint64(50) << fascia2;
        QTest::newRow("-9") << -9 << qint64(50) << fascia3;
        QTest::newRow("-1") << -1 << qint64(5) << fascia3;
        // The zero band switches at 30 s, and 29 s is still under it.
        QTest::newRow("0 a 29 s") << 0 << qint64(29) << zero_veloce;
        QTest::newRow("0 a 30 s") << 0 << qint64(30) << zero_lento;
        QTest::newRow("1") << 1 << qint64(10) << voto5;
        QTest::newRow("10") << 10 << qint64(10) << voto5;
        QTest::newRow("11") << 11 << qint64(10) << voto6;
        QTest::newRow("20") << 20 << qint64(10) << voto6;
        QTest::newRow("21") << 21 << qint64(10) << voto8;
        QTest::newRow("30") << 30 << qint64(10) << voto8;
        QTest::newRow("31") << 31 << qint64(10) << voto9;
        QTest::newRow("40") << 40 << qint64(10) << voto9;
        // 41 also has no time test, so even 100000 s leaves the text unchanged.
        QTest::newRow("41 veloce") << 41 << qint64(0) << massimo;
        QTest::newRow("41 lento") << 41 << qint64(100000) << massimo;
        QTest::newRow("42 nessuno") << 42 << qint64(60) << QString();
        // -32768 is the lowest value of the 16-bit score that Module1 keeps.
        QTest::newRow("minimo a 16 bit nessuno") << -32768 << qint64(60) << QString();
    }

    void fasce() {
        QFETCH(int, punteggio);
        QFETCH(qint64, secondi);
        QFETCH(QString, commento);
        const auto c = scegli_commento(punteggio, secondi);
        // QString() is null, unlike an empty string, so isNull tells the no-comment rows apart.
        if (commento.isNull()) {
            QVERIFY(!c.has_value());
            return;
        }
        QVERIFY(c.has_value());
        // The view is decoded as UTF-8 with its explicit size, since the texts hold accented
        // letters and a string_view need not end in a terminator.
        QCOMPARE(QString::fromUtf8(c->data(), static_cast<qsizetype>(c->size())), commento);
    }
};

QTEST_APPLESS_MAIN(TestCommento)
#include "tst_commento.moc"
