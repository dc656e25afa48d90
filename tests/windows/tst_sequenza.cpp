// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "aiuto.h"

#include "controls/pulsante_comando.h"
#include "forms/dati_personali.h"
#include "forms/domanda.h"
#include "forms/finestra.h"
#include "forms/inizio.h"
#include "forms/risultato.h"

#include <QLineEdit>
#include <QtTest>

namespace {

// Window names in the order of the sequence, position 1 to 23.
QString nome_in_posizione(int p) {
    if (p == 1)
        return QStringLiteral("dati_personali");
    if (p == 2)
        return QStringLiteral("inizio");
    if (p == 23)
        return QStringLiteral("risultato");
    // Positions 3 to 22 are the twenty questions: p = 3 gives "domanda1" and p = 22 gives
    // "domanda20". Any value outside 1..23 also lands here and builds a question name, so callers
    // keep to that range.
    return QStringLiteral("domanda%1").arg(p - 2);
}

// Looks a window up by the name its position maps to. Callers dereference the result with no null
// check, so they use it only for positions the run has already reached.
Finestra* finestra_in_posizione(Programma& p, int posizione) {
    return finestra_di_nome(p, nome_in_posizione(posizione));
}

// Each window of the program as it comes up: its name and caption, and the windows already on screen.
struct Comparsa {
    // The object name of the window that came up, compared with nome_in_posizione.
    QString nome;
    QString didascalia;
    // Object names of the other visible top-level widgets at the moment of the Show. They are kept
    // in the same order as their captions in didascalie_presenti.
    QStringList presenti;
    QStringList didascalie_presenti;
};

// An application-wide event filter that appends one Comparsa to viste for each Show of a Finestra,
// in the order the windows come up.
class Comparse : public QObject {
public:
    std::vector<Comparsa> viste;

protected:
    // Acts only on Show events of objects that cast to Finestra. It never swallows an event: it
    // always hands back to the base filter.
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        auto* f = qobject_cast<Finestra*>(oggetto);
        if (f != nullptr && evento->type() == QEvent::Show) {
            Comparsa c{f->objectName(), f->windowTitle(), {}, {}};
            // The window being shown is skipped by identity, so the snapshot lists only the
            // others, whatever its own visibility flag reads at this point.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != f && w->isVisible()) {
                    c.presenti << w->objectName();
                    c.didascalie_presenti << w->windowTitle();
                }
            viste.push_back(c);
        }
        return QObject::eventFilter(oggetto, evento);
    }
};

} // namespace

class TestSequenza : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test function.
    void initTestCase() { prepara_test(); }

    void avvio_col_benvenuto() {
        Partita partita;
        BoxVisto benvenuto;
        QStringList visibili_durante_il_box;
        // A zero-delay timer fires only once an event loop runs. During avvia that is the welcome
        // box's loop, so this records what is on screen while the box is up.
        QTimer::singleShot(0, [&] { visibili_durante_il_box = finestre_visibili(); });
        partita.avvia(&benvenuto);

        QCOMPARE(benvenuto.volte, 1);
        QCOMPARE(benvenuto.titolo, QStringLiteral("Sidrella di astronomia"));
        QCOMPARE(benvenuto.icona, QMessageBox::NoIcon);
        QCOMPARE(benvenuto.pulsanti, QStringList{QStringLiteral("OK")});
        QCOMPARE(benvenuto.finestra, QString()); // no window exists yet to own it
        QCOMPARE(
            benvenuto.testo,
            QStringLiteral("Benvenuti \nVi ricordo che per partecipare al sidrella è necessario inserire il "
                           "vostro nome per l'assegnazione del punteggio finale..\nI dati non saranno "
                           "soggetti ad alcun tipo di manipolazione\nAutore: Talvenor"));
        // The box stands alone: the name-entry window is shown only once it is closed.
        QVERIFY(!visibili_durante_il_box.contains(QStringLiteral("dati_personali")));
        // After the box closes, only the name entry is visible and maximized. Exactly one window
        // exists, so later windows are created only as the sequence reaches them.
        QCOMPARE(finestre_visibili(), QStringList{QStringLiteral("dati_personali")});
        QVERIFY(partita.programma.dati_personali().isMaximized());
        QCOMPARE(partita.programma.finestre_create().size(), std::size_t{1});
    }

    void tutta_la_sequenza() {
        Partita partita;
        partita.avvia();
        partita.vai_a(2);
        QCOMPARE(finestre_visibili(), QStringList{QStringLiteral("inizio")});
        // The seconds counter stays empty until the start window's button is clicked, which sets
        // it to 0.
        QVERIFY(!partita.programma.stato().secondi.has_value());
        QTest::mouseClick(partita.programma.inizio().command1(), Qt::LeftButton);
        QCOMPARE(*partita.programma.stato().secondi, 0);
        // Each question comes up alone and maximized, and its Command1 leads to the next. After
        // domanda20 comes risultato.
        for (int n = 1; n <= 20; ++n) {
            QCOMPARE(finestre_visibili(), QStringList{QStringLiteral("domanda%1").arg(n)});
            QVERIFY(partita.programma.domanda(n).isMaximized());
            QTest::mouseClick(partita.programma.domanda(n).Command1(), Qt::LeftButton);
        }
        QCOMPARE(finestre_visibili(), QStringList{QStringLiteral("risultato")});
        const auto create = partita.programma.finestre_create();
        // All 23 windows exist by the end, each shown exactly once, and only risultato (position
        // 23) is still visible.
        QCOMPARE(create.size(), std::size_t{23});
        for (int p = 1; p <= 23; ++p) {
            Finestra* f = finestra_in_posizione(partita.programma, p);
            QCOMPARE(f->volte_mostrata(), 1);
            QCOMPARE(f->isVisible(), p == 23);
        }
        QVERIFY(partita.uscite.empty());
    }

    void didascalie_mai_doppie() {
        // The windows come up in the designed order: the name entry, the start window, domanda1 and
        // domanda2 show the next window before hiding their own. A desktop may number a window that comes
        // up with the caption of one still on screen, and keep the number (KWin: "... <2>"); none does.
        Comparse comparse;
        // Installed before the program starts, so the very first Show, that of the name entry, is
        // in viste.
        qApp->installEventFilter(&comparse);
        Partita partita;
        partita.avvia();
        partita.vai_a(23);
        QCOMPARE(comparse.viste.size(), std::size_t{23});
        for (int p = 1; p <= 23; ++p) {
            const Comparsa& c = comparse.viste[static_cast<std::size_t>(p - 1)];
            QCOMPARE(c.nome, nome_in_posizione(p));
            // Only positions 2 to 5 come up beside the window before them. For example, p = 4
            // (domanda2) comes up beside domanda1, while p = 6 (domanda4) comes up alone.
            const QStringList prima =
                p >= 2 && p <= 5 ? QStringList{nome_in_posizione(p - 1)} : QStringList{};
            QCOMPARE(c.presenti, prima);
            QVERIFY2(!c.didascalie_presenti.contains(c.didascalia),
                     qPrintable(c.nome + " came up as \"" + c.didascalia + "\" beside a window so called"));
        }
        QCOMPARE(partita.programma.domanda(3).windowTitle(), QStringLiteral("Sidrella di Astronomia"));
    }

    void il_timer_corre_a_finestra_nascosta() {
        Partita partita;
        // The test clock is frozen before the run starts, so only the explicit avanza below moves
        // it.
        partita.ferma_il_tempo();
        partita.avvia();
        partita.vai_a(4); // domanda2 on screen, domanda1 hidden
        Domanda& prima = partita.programma.domanda(1);
        QVERIFY(prima.isHidden());
        QVERIFY(prima.Timer1()->isActive());
        QCOMPARE(prima.Timer1()->interval(), 1000);
        QCOMPARE(prima.Timer1()->timerType(), Qt::PreciseTimer);
        // A tick of the hidden window's timer, whenever the event loop gets to it, reads the clock.
        partita.avanza(std::chrono::milliseconds(1500));
        QSignalSpy tick(prima.Timer1(), &QTimer::timeout);
        QVERIFY(tick.wait(limite_ms(10000)));
        QCOMPARE(*partita.programma.stato().secondi, std::int64_t{1});
        QVERIFY(prima.isHidden());
    }

    void il_risultato_ferma_il_timer() {
        Partita partita;
        partita.avvia();
        partita.vai_a(23);
        // Only domanda1 owns a timer, and domanda2 to domanda20 have none. Reaching the result
        // stops domanda1's timer.
        QVERIFY(!partita.programma.domanda(1).Timer1()->isActive());
        for (int n = 2; n <= 20; ++n)
            QVERIFY(partita.programma.domanda(n).Timer1() == nullptr);
    }

    void fine_del_programma_data() {
        QTest::addColumn<int>("posizione");
        QTest::addColumn<QString>("come");
        QTest::newRow("Uscita subito") << 1 << "pulsante";
        QTest::newRow("Fine") << 23 << "pulsante";
        // Two button exits plus a frame close at each of the 23 positions make 25 rows.
        for (int p = 1; p <= 23; ++p)
            QTest::newRow(qPrintable(QStringLiteral("cornice di %1").arg(nome_in_posizione(p))))
                << p << "cornice";
    }

    void fine_del_programma() {
        QFETCH(int, posizione);
        QFETCH(QString, come);
        Partita partita;
        partita.avvia();
        partita.vai_a(posizione);
        Finestra* f = finestra_in_posizione(partita.programma, posizione);
        QVERIFY(f->isVisible());
        // However the end is asked for, the program must report exactly one exit, with code 0, and
        // leave nothing on screen.
        if (come == "cornice")
            QVERIFY(!f->close()); // the frame's close button asks the window to close
        else if (posizione == 1)
            QTest::mouseClick(partita.programma.dati_personali().Command1(), Qt::LeftButton);
        else
            QTest::mouseClick(partita.programma.risultato().Command1(), Qt::LeftButton);

        QCOMPARE(partita.uscite, std::vector<int>{0});
        QVERIFY(finestre_visibili().isEmpty());
        // More than two created windows means domanda1 exists, and its timer must be stopped once
        // the program ends.
        if (partita.programma.finestre_create().size() > 2)
            QVERIFY(!partita.programma.domanda(1).Timer1()->isActive());
        // Leaving from the name entry straight away creates no other window.
        if (come == "pulsante" && posizione == 1)
            QCOMPARE(partita.programma.finestre_create().size(), std::size_t{1});
    }

    void box_senza_risposta_alla_fine() {
        // A run that goes while its welcome box is up (the program torn down) takes the box with it,
        // and what would have followed the answer never runs.
        QPointer<QMessageBox> box;
        {
            Partita partita;
            // programma.avvia is called directly, not through partita.avvia, and returns with the
            // welcome box still open. This lets the box be caught as the active modal widget and
            // left unanswered.
            partita.programma.avvia();
            box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
        }
        // The QPointer becomes null once the box is deleted with the program at the end of the
        // block.
        QVERIFY(box.isNull());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        // Posted events are flushed, so anything the box's answer would have queued gets its
        // chance to show a window.
        QCoreApplication::sendPostedEvents();
        QVERIFY(finestre_visibili().isEmpty());
    }

    void uscita_dopo_un_rifiuto() {
        Partita partita;
        partita.avvia();
        // Clicking inserimento_dati with no name typed raises a box, answered here with Retry. The
        // user stays on the name entry, although inizio has already been created and hidden.
        RispostaAlBox riprova(QMessageBox::Retry);
        QTest::mouseClick(partita.programma.dati_personali().inserimento_dati(), Qt::LeftButton);
        QVERIFY2(riprova.risposto(), qPrintable(riprova.errore()));
        QCOMPARE(finestre_visibili(), QStringList{QStringLiteral("dati_personali")});
        QCOMPARE(partita.programma.finestre_create().size(), std::size_t{2}); // inizio exists, hidden
        // The exit button still ends the program with code 0 after the refusal.
        QTest::mouseClick(partita.programma.dati_personali().Command1(), Qt::LeftButton);
        QCOMPARE(partita.uscite, std::vector<int>{0});
    }
};

int main(int argc, char* argv[]) {
    return esegui_prove<TestSequenza>(argc, argv);
}

#include "tst_sequenza.moc"
