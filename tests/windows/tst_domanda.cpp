// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "aiuto.h"

#include "controls/casella_immagine.h"
#include "controls/etichetta.h"
#include "controls/pulsante_comando.h"
#include "controls/pulsante_opzione.h"
#include "forms/domanda.h"
#include "toolkit/tasti_tenuti.h"

#include <QApplication>
#include <QtTest>

namespace {

// Returns an empty name when nothing has focus, so comparisons with expected names fail instead of
// dereferencing null.
QString nome_del_fuoco() {
    QWidget* f = QApplication::focusWidget();
    return f != nullptr ? f->objectName() : QString();
}

// The controls met pressing Tab from the first showing on, until the focus comes round again.
QStringList fermate_di_tab() {
    QStringList viste{nome_del_fuoco()};
    // At most 12 Tabs: a chain that never comes back to its start stops here instead of looping,
    // and the list shows where it wandered.
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // With stops Command1 and Option4, the second Tab lands on Command1 again, so the list is
        // {Command1, Option4}.
        if (nome_del_fuoco() == viste.first())
            break;
        viste << nome_del_fuoco();
    }
    return viste;
}

// The four answers as a window has them, Option3 absent in question 13.
QList<PulsanteOpzione*> opzioni(Domanda& d) {
    // Found by type rather than by name, so the list also works where Option3 is absent.
    return d.findChildren<PulsanteOpzione*>();
}

} // namespace

// Drives question windows reached through Partita::vai_a. It covers focus chains and Tab stops,
// how a choice locks the other answers and moves the score, the preselected Option4, arrows and
// Space, double clicks and held keys on OK, and the texts and picture of particular questions.
class TestDomanda : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepara_test(); }

    // Most questions share one focus chain, while questions 1, 2, 4 and 13 have their own. The Tab
    // stops are fewer than the chain: labels take none and the answer group is one stop. That stop
    // is Option4 in every row, even where another option comes first in the chain.
    void ordine_di_tabulazione_data() {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QStringList>("ordine");  // every control, by tab index
        QTest::addColumn<QStringList>("fermate"); // what Tab visits: an answer group is one stop
        const QStringList comune = {"Command1", "Option2", "Option3", "Option1", "Option4",
                                    "Label1",   "Label2",  "Label3",  "Label4"};
        for (int n = 1; n <= 20; ++n) {
            QStringList o = comune;
            QStringList f = {"Command1", "Option4"};
            if (n == 1) {
                o = {"Label1",  "Label2",  "Label3",  "Command1", "Label4",
                     "Option2", "Option3", "Option4", "Option1"};
            } else if (n == 2) {
                o = {"Command1", "Label4",  "Label3",  "Label2", "Label1",
                     "Option4",  "Option1", "Option3", "Option2"};
            } else if (n == 4) {
                o = {"Option4", "Option1", "Option3", "Option2", "Command1",
                     "Label4",  "Label3",  "Label2",  "Label1"};
                // Question 4 starts its chain at Option4, so the answers come before OK among the
                // stops.
                f = {"Option4", "Command1"};
            } else if (n == 13) {
                o = {"Command1", "Option2", "Option1", "Option4", "Label1",
                     "Label2",   "Label3",  "Label4",  "Picture1"};
                // Question 13 has no Option3 and adds Picture1 as a third stop.
                f = {"Command1", "Option4", "Picture1"};
            }
            QTest::newRow(qPrintable(QStringLiteral("domanda%1").arg(n))) << n << o << f;
        }
    }

    void ordine_di_tabulazione() {
        QFETCH(int, numero);
        QFETCH(QStringList, ordine);
        QFETCH(QStringList, fermate);
        Partita partita;
        partita.avvia();
        // Throughout this file question n is reached with vai_a(n + 2): question 3 at 5, question
        // 13 at 15.
        partita.vai_a(numero + 2);
        Domanda& d = partita.programma.domanda(numero);

        QStringList catena;
        // Walks nextInFocusChain from the first expected name for as many widgets as expected, so
        // this checks the chain's order regardless of where the focus is.
        QWidget* w = d.findChild<QWidget*>(ordine.first());
        for (int i = 0; i < ordine.size(); ++i, w = w->nextInFocusChain())
            catena << w->objectName();
        QCOMPARE(catena, ordine);

        QVERIFY(attendi_fuoco(d));
        QCOMPARE(fermate_di_tab(), fermate);
    }

    // delta is the score change the click must make. The right answers give 2, or 4 in question
    // 11, and the wrong ones take 1. Question 13's two rows give +1 and -1.
    void scelta_blocca_le_altre_data() {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("scelta");
        QTest::addColumn<int>("delta");
        QTest::newRow("1 giusta") << 1 << "Option1" << 2;
        QTest::newRow("1 sbagliata") << 1 << "Option3" << -1;
        QTest::newRow("11 giusta da 4") << 11 << "Option3" << 4;
        QTest::newRow("13 Crescente") << 13 << "Option1" << 1;
        QTest::newRow("13 Decrescente") << 13 << "Option2" << -1;
        QTest::newRow("20 sbagliata") << 20 << "Option2" << -1;
    }

    // After one click the chosen answer is the only enabled and checked option, and OK stays
    // usable. Further clicks on it, clicks on the greyed answers and arrow keys then leave the
    // check and the score as they were, so an answer scores only once.
    void scelta_blocca_le_altre() {
        QFETCH(int, numero);
        QFETCH(QString, scelta);
        QFETCH(int, delta);
        Partita partita;
        partita.avvia();
        partita.vai_a(numero + 2);
        Domanda& d = partita.programma.domanda(numero);
        auto* scelto = d.findChild<PulsanteOpzione*>(scelta);
        const int prima = partita.programma.stato().punteggio;

        QTest::mouseClick(scelto, Qt::LeftButton);
        QCOMPARE(partita.programma.stato().punteggio, prima + delta);
        for (PulsanteOpzione* o : opzioni(d)) {
            QCOMPARE(o->isEnabled(), o == scelto);
            QCOMPARE(o->isChecked(), o == scelto);
        }
        QVERIFY(d.Command1()->isEnabled());

        // Clicking the chosen answer again, or a greyed one, changes nothing.
        QTest::mouseClick(scelto, Qt::LeftButton);
        // QTest clicks the middle of a widget by default, so this second click lands at another
        // point inside the same button.
        QTest::mouseClick(scelto, Qt::LeftButton, {}, QPoint(5, 5));
        for (PulsanteOpzione* o : opzioni(d))
            if (o != scelto)
                QTest::mouseClick(o, Qt::LeftButton);
        QCOMPARE(partita.programma.stato().punteggio, prima + delta);
        QVERIFY(scelto->isChecked());

        // Nor can the keyboard move to another answer.
        scelto->setFocus();
        QTest::keyClick(scelto, Qt::Key_Down);
        QTest::keyClick(scelto, Qt::Key_Up);
        QVERIFY(scelto->isChecked());
        QCOMPARE(partita.programma.stato().punteggio, prima + delta);
    }

    // In question 3, Option4 starts checked. Clicking it scores nothing and, unlike a real choice,
    // locks no answer.
    void non_lo_so_preselezionato() {
        Partita partita;
        partita.avvia();
        partita.vai_a(5);
        Domanda& d = partita.programma.domanda(3);
        auto* non_lo_so = d.findChild<PulsanteOpzione*>("Option4");
        QVERIFY(non_lo_so->isChecked());
        QTest::mouseClick(non_lo_so, Qt::LeftButton);
        QCOMPARE(partita.programma.stato().punteggio, 0);
        // Selecting it again is no choice: every answer stays open.
        for (PulsanteOpzione* o : opzioni(d))
            QVERIFY(o->isEnabled());
    }

    // One Tab from OK reaches the group at its checked Option4.
    void frecce_e_spazio() {
        Partita partita;
        partita.avvia();
        partita.vai_a(5);
        Domanda& d = partita.programma.domanda(3);
        QVERIFY(attendi_fuoco(d));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(nome_del_fuoco(), QStringLiteral("Option4"));
        // The arrows move among the answers top to bottom, round the ends, choosing nothing...
        const QStringList su = {"Option3", "Option2", "Option1", "Option4"};
        for (const QString& atteso : su) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
            QCOMPARE(nome_del_fuoco(), atteso);
        }
        // From Option4, Down wraps to Option1 and Right then goes on to Option2, so Right moves as
        // Down does; still nothing is checked.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(nome_del_fuoco(), QStringLiteral("Option2"));
        QVERIFY(d.Option(4)->isChecked());
        QCOMPARE(partita.programma.stato().punteggio, 0);
        // ...and Space chooses: "Arturo", right in question 3.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(d.Option(2)->isChecked());
        QCOMPARE(partita.programma.stato().punteggio, 2);
        // Only the chosen answer is left to move to.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(nome_del_fuoco(), QStringLiteral("Option2"));
        QCOMPARE(fermate_di_tab(), (QStringList{"Option2", "Command1"}));
    }

    // The score is checked after both presses on Option2, and question 4 must be shown only once.
    // finestre_create must stay at six, and clicks and keys on question 3's hidden controls must
    // change neither the score nor the visible window.
    void doppio_clic_su_una_finestra_appena_nascosta() {
        Partita partita;
        partita.avvia();
        partita.vai_a(5);
        Domanda& d = partita.programma.domanda(3);
        // A double click is two presses; the second one finds the answer already chosen...
        QTest::mouseClick(d.Option(2), Qt::LeftButton);
        QTest::mouseClick(d.Option(2), Qt::LeftButton);
        QCOMPARE(partita.programma.stato().punteggio, 2);
        // ...or, on OK, arrives after the first one hid the window.
        QTest::mouseClick(d.Command1(), Qt::LeftButton);
        QTest::mouseClick(d.Command1(), Qt::LeftButton);
        QCOMPARE(finestre_visibili(), QStringList{"domanda4"});
        QCOMPARE(partita.programma.domanda(4).volte_mostrata(), 1);
        QVERIFY(partita.programma.finestre_create().size() == 6);
        QTest::mouseClick(d.Option(1), Qt::LeftButton);
        QTest::keyClick(d.Command1(), Qt::Key_Space);
        QCOMPARE(partita.programma.stato().punteggio, 2);
        QCOMPARE(finestre_visibili(), QStringList{"domanda4"});
    }

    // The first real Return on question 1's OK moves on. Then 300 marked repeats go to whichever
    // widget of question 2 has focus, and none may advance. For Space, the pressed state of the
    // real press lasts through 300 repeated press and release pairs. Only the real release clicks
    // OK, and question 3 is shown once.
    void invio_tenuto_premuto() {
        Partita partita;
        partita.avvia();
        partita.vai_a(3);
        // One real press, then hundreds of auto-repeats wherever the focus has gone.
        QKeyEvent premuto(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(partita.programma.domanda(1).Command1(), &premuto);
        for (int i = 0; i < 300; ++i) {
            // The final true sets autoRepeat on the QKeyEvent.
            QKeyEvent ripetuto(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(partita.programma.domanda(2).focusWidget(), &ripetuto);
        }
        QCOMPARE(finestre_visibili(), QStringList{"domanda2"});
        // Space likewise: the auto-repeats neither press nor release.
        PulsanteComando* ok = partita.programma.domanda(2).Command1();
        QTest::keyPress(ok, Qt::Key_Space);
        for (int i = 0; i < 300; ++i) {
            QKeyEvent giu(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
            QApplication::sendEvent(ok, &giu);
            QKeyEvent su(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
            QApplication::sendEvent(ok, &su);
        }
        QCOMPARE(finestre_visibili(), QStringList{"domanda2"});
        QTest::keyRelease(ok, Qt::Key_Space);
        QCOMPARE(finestre_visibili(), QStringList{"domanda3"});
        QCOMPARE(partita.programma.domanda(3).volte_mostrata(), 1);
    }

    // Here the repeats carry no autoRepeat flag, so only timestamps tell them apart. A release and
    // a press at the same 1660 ms are held to be the held key. A release at 1700 followed by a
    // press at 1900 counts as a new press.
    void ripetizione_non_riconosciuta() {
        // The filter that the program installs on X11, whose fault this is.
        TastiTenuti filtro;
        // Installed on the application before Partita starts, so it sees every key event,
        // including those for windows created afterwards.
        qApp->installEventFilter(&filtro);
        Partita partita;
        partita.avvia();
        partita.vai_a(3);
        // As the window system delivers keys: to the window, with its timestamps.
        const auto tasto = [](QWidget* finestra, QEvent::Type tipo, quint64 quando) {
            QKeyEvent e(tipo, Qt::Key_Return, Qt::NoModifier);
            e.setTimestamp(quando);
            QApplication::sendEvent(finestra->windowHandle(), &e);
        };
        Domanda& d1 = partita.programma.domanda(1);
        QVERIFY(attendi_fuoco(d1));
        // The press at 1000 ms on question 1 alone moves on to question 2; no release is sent for
        // it.
        tasto(&d1, QEvent::KeyPress, 1000);
        Domanda& d2 = partita.programma.domanda(2);
        QVERIFY(attendi_fuoco(d2));
        // The held key's repeat, a release and a press at one instant, not marked as a repeat.
        tasto(&d2, QEvent::KeyRelease, 1660);
        tasto(&d2, QEvent::KeyPress, 1660);
        QCOMPARE(finestre_visibili(), QStringList{"domanda2"});
        // Let go, then pressed again: a new press.
        tasto(&d2, QEvent::KeyRelease, 1700);
        tasto(&d2, QEvent::KeyPress, 1900);
        QCOMPARE(finestre_visibili(), QStringList{"domanda3"});
    }

    void ok_da_tastiera_data() {
        QTest::addColumn<int>("tasto");
        QTest::newRow("spazio") << int(Qt::Key_Space);
        QTest::newRow("invio") << int(Qt::Key_Return);
        QTest::newRow("invio del tastierino") << int(Qt::Key_Enter);
    }

    // Each of the first three questions opens with OK focused, and each key closes it. keyClick
    // sends both press and release, which Space needs.
    void ok_da_tastiera() {
        QFETCH(int, tasto);
        Partita partita;
        partita.avvia();
        partita.vai_a(3);
        for (int n = 1; n <= 3; ++n) {
            Domanda& d = partita.programma.domanda(n);
            QCOMPARE(d.focusWidget(), d.Command1());
            QTest::keyClick(d.Command1(), Qt::Key(tasto));
            QVERIFY(d.isHidden());
        }
        QCOMPARE(finestre_visibili(), QStringList{"domanda4"});
    }

    // OK with no answer leaves the score at 0 but still moves on to the next question.
    void ok_senza_risposta_non_cambia_punteggio() {
        Partita partita;
        partita.avvia();
        partita.vai_a(3);
        QTest::mouseClick(partita.programma.domanda(1).Command1(), Qt::LeftButton);
        QCOMPARE(partita.programma.stato().punteggio, 0);
        QCOMPARE(finestre_visibili(), QStringList{"domanda2"});
    }

    // Question 13 lacks Option3 and shows a 200 by 200 picture; every other question has no
    // Picture1.
    void domanda13_senza_Option3_con_immagine() {
        Partita partita;
        partita.avvia();
        partita.vai_a(15);
        Domanda& d = partita.programma.domanda(13);
        QVERIFY(d.findChild<QWidget*>("Option3") == nullptr);
        QCOMPARE(opzioni(d).size(), 3);
        QVERIFY(d.Picture1() != nullptr);
        QCOMPARE(d.Picture1()->immagine().size(), QSize(200, 200));
        for (int n = 1; n <= 20; ++n)
            if (n != 13)
                QVERIFY(partita.programma.domanda(n).Picture1() == nullptr);
    }

    // Question 6's title, its number, the question split over three labels, the points line, one
    // answer and OK are each checked. Question 1's title differs from question 6's only in the
    // case of one letter, so each question carries its own title.
    void testi_dalla_scheda() {
        Partita partita;
        partita.avvia();
        partita.vai_a(8);
        Domanda& d = partita.programma.domanda(6);
        QCOMPARE(d.windowTitle(), QStringLiteral("Sidrella di Astronomia"));
        QCOMPARE(d.Label(1)->text(), QStringLiteral("6."));
        QCOMPARE(d.Label(2)->text(), QStringLiteral("Che cos'è una nebulosa planetaria"));
        QCOMPARE(d.Label(3)->text(), QStringLiteral("?"));
        QCOMPARE(d.Label(4)->text(), QStringLiteral("Punti per risposta giusta: +2"));
        QCOMPARE(d.Option(2)->text(),
                 QStringLiteral("Il risultato dell'espulsione dei gas di una stella di medie "
                                "dimensioni nella fase finale della sua vita "));
        QCOMPARE(d.Command1()->text(), QStringLiteral("OK"));
        QCOMPARE(partita.programma.domanda(1).windowTitle(), QStringLiteral("Sidrella di astronomia"));
    }
};

int main(int argc, char* argv[]) {
    return esegui_prove<TestDomanda>(argc, argv);
}

#include "tst_domanda.moc"
