// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "aiuto.h"

#include "controls/etichetta.h"
#include "controls/pulsante_comando.h"
#include "forms/dati_personali.h"
#include "forms/domanda.h"
#include "forms/inizio.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <optional>

#include <QtTest>
#include <memory>

// Drives the name-entry window of a started Partita through its whole use: the check on the two
// fields and the message box it raises, focus moves by Enter and Tab, pasting very large or
// unusual names, and the line edit's own context menu and length.
class TestDatiPersonali : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepara_test(); }

    // Each row pairs the two field texts with the button that closes the check's box. A non-empty
    // avviso means that box is expected with that text. An empty one means the entry is accepted
    // and risposta is not used. The Cancel and NoButton rows show that any way of closing the box
    // leaves the user on the same window, as Riprova does.
    void convalida_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("cognome");
        QTest::addColumn<int>("risposta");   // how the validation box is closed
        QTest::addColumn<QString>("avviso"); // empty: accepted

        const QString manca_nome = QStringLiteral("Devi inserire il tuo nome");
        const QString manca_cognome = QStringLiteral("Devi inserire il tuo cognome");
        QTest::newRow("entrambi vuoti") << ""
                                        << "" << int(QMessageBox::Retry) << manca_nome;
        QTest::newRow("nome vuoto") << ""
                                    << "Rossi" << int(QMessageBox::Retry) << manca_nome;
        QTest::newRow("cognome vuoto") << "Mario"
                                       << "" << int(QMessageBox::Retry) << manca_cognome;
        QTest::newRow("Annulla come Riprova") << ""
                                              << "Rossi" << int(QMessageBox::Cancel) << manca_nome;
        QTest::newRow("chiuso dalla cornice") << "Mario"
                                              << "" << int(QMessageBox::NoButton) << manca_cognome;
        // A single space in each field passes, so the check looks for empty text, not trimmed
        // text.
        QTest::newRow("uno spazio ciascuno") << " "
                                             << " " << 0 << "";
        QTest::newRow("spazi attorno") << "  Anna "
                                       << "Bianchi" << 0 << "";
        QTest::newRow("accenti") << "Niccolò"
                                 << "Forlì" << 0 << "";
    }

    // Fills the fields directly and presses OK ! with the mouse. When a box is expected, it arms
    // an answer first, then reads the box's text, title, icon, buttons and parent window back from
    // BoxVisto. It ends by correcting the fields and pressing the same button again.
    void convalida() {
        QFETCH(QString, nome);
        QFETCH(QString, cognome);
        QFETCH(int, risposta);
        QFETCH(QString, avviso);

        Partita partita;
        partita.avvia();
        DatiPersonali& d = partita.programma.dati_personali();
        d.nome()->setText(nome);
        d.cognome()->setText(cognome);
        BoxVisto box;
        // Only rows that expect a box arm an answer, and it is built before the click so it is in
        // place when the box is raised.
        std::optional<RispostaAlBox> risposta_box;
        if (!avviso.isEmpty())
            risposta_box.emplace(QMessageBox::StandardButton(risposta), &box);
        QTest::mouseClick(d.inserimento_dati(), Qt::LeftButton);
        // When risposto() is false, the message shows the helper's errore() text instead of a bare
        // failure.
        if (risposta_box)
            QVERIFY2(risposta_box->risposto(), qPrintable(risposta_box->errore()));

        // Every press writes the greeting into the start window, accepted or not.
        QCOMPARE(partita.programma.inizio().Label1()->text(), QStringLiteral("Benvenuto ") + nome);
        // Accepted path: no box was raised at all, and only the start window is left visible.
        if (avviso.isEmpty()) {
            QCOMPARE(box.volte, 0);
            QCOMPARE(finestre_visibili(), QStringList{"inizio"});
            return;
        }
        QCOMPARE(box.volte, 1);
        QCOMPARE(box.testo, avviso);
        QCOMPARE(box.titolo, QStringLiteral("Inserimento dati scorretto"));
        QCOMPARE(box.icona, QMessageBox::Critical);
        QCOMPARE(box.pulsanti, (QStringList{"Riprova", "Annulla"}));
        QCOMPARE(box.finestra, QStringLiteral("dati_personali")); // it must not fall behind the name entry
        QCOMPARE(finestre_visibili(), QStringList{"dati_personali"});
        QVERIFY(partita.programma.inizio().isHidden());
        QCOMPARE(d.nome()->text(), nome);
        QCOMPARE(d.cognome()->text(), cognome);
        QVERIFY(partita.uscite.empty());

        // Corrected, the same button goes on.
        d.nome()->setText(QStringLiteral("Mario"));
        d.cognome()->setText(QStringLiteral("Rossi"));
        QTest::mouseClick(d.inserimento_dati(), Qt::LeftButton);
        QCOMPARE(finestre_visibili(), QStringList{"inizio"});
        QCOMPARE(partita.programma.inizio().Label1()->text(), QStringLiteral("Benvenuto Mario"));
    }

    // Shift+Return in the name field and keypad Enter in the surname field each move the focus one
    // step. Neither presses OK !. Only Return on the focused button submits and moves on to the
    // start window.
    void invio_sposta_il_fuoco() {
        Partita partita;
        partita.avvia();
        DatiPersonali& d = partita.programma.dati_personali();
        // The focus checks below need the window to hold the focus first.
        QVERIFY(attendi_fuoco(d));
        QCOMPARE(QApplication::focusWidget(), d.nome());
        QTest::keyClicks(d.nome(), QStringLiteral("Mario"));
        QTest::keyClick(d.nome(), Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), d.cognome());
        QTest::keyClicks(d.cognome(), QStringLiteral("Rossi"));
        QTest::keyClick(d.cognome(), Qt::Key_Enter);
        // On "OK !", not pressed: no check was made and the window stays.
        QCOMPARE(QApplication::focusWidget(), d.inserimento_dati());
        QCOMPARE(finestre_visibili(), QStringList{"dati_personali"});
        QCOMPARE(d.nome()->text(), QStringLiteral("Mario"));
        QCOMPARE(d.cognome()->text(), QStringLiteral("Rossi"));
        // The focused button is pressed by Enter like any push button.
        QTest::keyClick(d.inserimento_dati(), Qt::Key_Return);
        QCOMPARE(finestre_visibili(), QStringList{"inizio"});
    }

    // From the name field, four Tabs visit surname, OK !, Command1 and the name again, a closed
    // cycle. Neither button is a default button, which agrees with the previous test: Enter in a
    // field presses nothing.
    void tab_tra_i_controlli() {
        Partita partita;
        partita.avvia();
        DatiPersonali& d = partita.programma.dati_personali();
        QVERIFY(attendi_fuoco(d));
        const QList<QWidget*> attesi = {d.cognome(), d.inserimento_dati(), d.Command1(), d.nome()};
        for (QWidget* atteso : attesi) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), atteso);
        }
        QVERIFY(!d.inserimento_dati()->isDefault());
        QVERIFY(!d.Command1()->isDefault());
    }

    // Names that strain text handling, each pasted whole. The second row repeats a six-character
    // word (1 << 20) / 6 = 174762 times, 1048572 characters in all.
    void nomi_ostili_data() {
        QTest::addColumn<QString>("nome");
        QTest::newRow("1 MB incollato") << QString(1 << 20, QChar(u'x'));
        QTest::newRow("1 MB di parole") << QStringLiteral("Mario ").repeated((1 << 20) / 6);
        QTest::newRow("emoji") << QStringLiteral("🙂🚀🌕 👩‍🚀🏳️‍🌈");
        QTest::newRow("da destra a sinistra") << QStringLiteral("מרים שלום عائشة");
        QTest::newRow("segni combinanti") << QStringLiteral("Z̷̢̛a̴̡͝l̶̨͠g̸̢̛o̵̧͝") + QString(5000, QChar(0x0301));
        QTest::newRow("caratteri di controllo") << QStringLiteral("A\u0007B\u202EC\u200BD\u0001E\u00ADF");
        QTest::newRow("uno spazio") << QStringLiteral(" ");
    }

    // Times three steps separately against the same limit: the paste, OK ! with the greeting
    // drawn, and moving on to the first question. After each step it checks that the text came
    // through unchanged.
    void nomi_ostili() {
        QFETCH(QString, nome);
        Partita partita;
        partita.avvia();
        DatiPersonali& d = partita.programma.dati_personali();
        QVERIFY(attendi_fuoco(d));
        // Each step takes well under half a second here (about 270 ms for the megabyte, nearly all of it in
        // Qt's own text shaping). The limit is ten times that: it tells a program that keeps up from one
        // that lays out a megabyte over and over, and a loaded machine cannot trip it.
        const qint64 limite = limite_ms(5000);
        QElapsedTimer t;

        // Pasted at once, as a user would.
        QApplication::clipboard()->setText(nome);
        t.start();
        QTest::keyClick(d.nome(), Qt::Key_V, Qt::ControlModifier);
        // Lets any layout or repaint queued by the paste run inside the timed span, so its cost is
        // counted.
        QCoreApplication::processEvents();
        QVERIFY2(t.elapsed() < limite, qPrintable(QStringLiteral("paste: %1 ms").arg(t.elapsed())));
        QCOMPARE(d.nome()->text(), nome);

        d.cognome()->setText(QStringLiteral("Rossi"));
        t.restart();
        QTest::mouseClick(d.inserimento_dati(), Qt::LeftButton);
        Inizio& i = partita.programma.inizio();
        i.repaint(); // the greeting drawn, cut by its label where it is too long
        QVERIFY2(t.elapsed() < limite,
                 qPrintable(QStringLiteral("OK ! and greeting: %1 ms").arg(t.elapsed())));
        QCOMPARE(i.Label1()->text(), QStringLiteral("Benvenuto ") + nome);
        QCOMPARE(finestre_visibili(), QStringList{"inizio"});

        t.restart();
        // The start window's command1 leads to question 1, whose repaint is forced so its drawing
        // time counts as well.
        QTest::mouseClick(i.command1(), Qt::LeftButton);
        partita.programma.domanda(1).repaint();
        QVERIFY2(t.elapsed() < limite, qPrintable(QStringLiteral("Inizia: %1 ms").arg(t.elapsed())));
        QCOMPARE(finestre_visibili(), QStringList{"domanda1"});
    }

    // Builds the name field's standard context menu and strips accelerator marks and any shortcut
    // after a tab, so an entry such as "&Incolla\tCtrl+V" compares as "Incolla". Finding the
    // Italian names shows that Qt's own translations are in use.
    void menu_delle_caselle_in_italiano() {
        Partita partita;
        partita.avvia();
        // createStandardContextMenu gives the menu to the caller, so the unique_ptr deletes it at
        // the end of the slot.
        std::unique_ptr<QMenu> menu(partita.programma.dati_personali().nome()->createStandardContextMenu());
        QStringList voci;
        for (QAction* a : menu->actions())
            voci << a->text().remove(u'&').section(u'\t', 0, 0);
        QVERIFY2(voci.contains(QStringLiteral("Incolla")) && voci.contains(QStringLiteral("Seleziona tutto")),
                 qPrintable(voci.join(", ")));
    }

    // A hundred thousand characters is above the 32767 a QLineEdit keeps by default, so this
    // passes only if the field's limit is raised past that.
    void nessun_limite_di_lunghezza() {
        Partita partita;
        partita.avvia();
        DatiPersonali& d = partita.programma.dati_personali();
        const QString lungo(100000, QChar(u'a'));
        d.nome()->setText(lungo);
        QCOMPARE(d.nome()->text().size(), lungo.size());
    }
};

int main(int argc, char* argv[]) {
    return esegui_prove<TestDatiPersonali>(argc, argv);
}

#include "tst_dati_personali.moc"
