// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told about every window and the message boxes.
#include "aiuto.h"

#include "controls/casella_immagine.h"
#include "controls/etichetta.h"
#include "controls/pulsante_comando.h"
#include "controls/pulsante_opzione.h"
#include "forms/dati_personali.h"
#include "forms/domanda.h"
#include "forms/finestra.h"
#include "forms/inizio.h"
#include "forms/risultato.h"

#include <QAccessible>
#include <QLineEdit>
#include <QtTest>

namespace {

// The name the moon picture `Picture1` must carry, checked both on its own and among domanda 13's
// children.
const QString descrizione_luna = QStringLiteral(
    "Immagine: una sottile falce di Luna, nera su fondo bianco: la parte illuminata è a destra, con il lato "
    "convesso a destra e le punte rivolte a sinistra, come una parentesi tonda chiusa");

// Any widget of another class yields NoRole, which the caller treats as a failure.
QAccessible::Role ruolo_atteso(QWidget* w) {
    if (qobject_cast<CasellaImmagine*>(w))
        return QAccessible::Graphic;
    if (qobject_cast<Etichetta*>(w))
        return QAccessible::StaticText;
    if (qobject_cast<QLineEdit*>(w))
        return QAccessible::EditableText;
    if (qobject_cast<PulsanteOpzione*>(w))
        return QAccessible::RadioButton;
    if (qobject_cast<PulsanteComando*>(w))
        return QAccessible::PushButton;
    return QAccessible::NoRole;
}

// The names of an interface's children, in its order.
QStringList nomi_dei_figli(QAccessibleInterface* i) {
    QStringList nomi;
    for (int k = 0; k < i->childCount(); ++k)
        nomi << i->child(k)->text(QAccessible::Name);
    return nomi;
}

// Every widget the focus lands on. Qt tells assistive technology of each landing, after the widget's own
// focus handler has run, so a focus passed on from inside that handler is announced at the wrong widget.
struct Approdi : QObject {
    QList<QObject*> widget;
    // Returns false so the focus event still reaches its widget. Only widgets are recorded, not
    // other objects that receive FocusIn.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::FocusIn && o->isWidgetType())
            widget << o;
        return false;
    }
};

} // namespace

// Every slot builds its own Partita on the stack, so no window or responder carries over from one
// test to the next.
class TestAccessibilita : public QObject {
    Q_OBJECT

private slots:
    // Runs once before all slots, so that fonts and Qt's Italian strings are in place when texts
    // are compared.
    void initTestCase() { prepara_test(); }

    void ogni_controllo_ha_nome_e_ruolo() {
        Partita partita;
        partita.avvia();
        partita.vai_a(23);
        int controlli = 0;
        // After `vai_a(23)`, all 23 windows of the sequence are created and walked here.
        for (Finestra* f : partita.programma.finestre_create()) {
            QAccessibleInterface* finestra = QAccessible::queryAccessibleInterface(f);
            QVERIFY(finestra != nullptr);
            // The windows whose text must be heard when they open are dialogs.
            QCOMPARE(finestra->role(),
                     f->objectName() == "dati_personali" ? QAccessible::Window : QAccessible::Dialog);
            QCOMPARE(finestra->text(QAccessible::Name), f->windowTitle());
            // Every control is reached, the answers through their group.
            QList<QAccessibleInterface*> figli;
            for (int i = 0; i < finestra->childCount(); ++i) {
                QAccessibleInterface* c = finestra->child(i);
                QCOMPARE(c->parent(), finestra);
                // A Grouping child can only be the answers' group of a question window, which is
                // why the window is cast to Domanda.
                if (c->role() != QAccessible::Grouping) {
                    figli << c;
                    continue;
                }
                QCOMPARE(c->text(QAccessible::Name), static_cast<Domanda*>(f)->Label(2)->text());
                for (int k = 0; k < c->childCount(); ++k) {
                    QCOMPARE(c->child(k)->parent(), c);
                    QCOMPARE(c->child(k)->role(), QAccessible::RadioButton);
                    figli << c->child(k);
                }
            }
            // Each direct child widget must be reached exactly once. The group is not counted
            // itself, only its radio buttons, so it must not be a child widget of its own.
            QCOMPARE(figli.size(), f->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size());
            for (QAccessibleInterface* c : figli) {
                auto* w = qobject_cast<QWidget*>(c->object());
                QCOMPARE(w->parentWidget(), f);
                const QString dove = f->objectName() + "." + w->objectName();
                QCOMPARE(c->role(), ruolo_atteso(w));
                QVERIFY2(c->role() != QAccessible::NoRole, qPrintable(dove));
                // The expected name is the label's text for static labels, the button's text for
                // buttons, a fixed prompt for the two name fields, and the moon description for
                // the picture. Anything else is expected to have an empty name.
                QString atteso;
                if (auto* e = qobject_cast<QLabel*>(w); e != nullptr && c->role() == QAccessible::StaticText)
                    atteso = e->text();
                else if (auto* b = qobject_cast<QAbstractButton*>(w))
                    atteso = b->text();
                else if (w->objectName() == "nome")
                    atteso = QStringLiteral("Inserite il vostro nome");
                else if (w->objectName() == "cognome")
                    atteso = QStringLiteral("Inserite il vostro cognome");
                else if (w->objectName() == "Picture1")
                    atteso = descrizione_luna;
                QCOMPARE(c->text(QAccessible::Name), atteso);
                // Only a static label may have an empty name. An editable field or picture not
                // listed above fails here, because the comparison before it already forced its
                // name to be empty.
                if (!atteso.isEmpty() || c->role() != QAccessible::StaticText)
                    QVERIFY2(!c->text(QAccessible::Name).isEmpty(), qPrintable(dove));
                ++controlli;
            }
        }
        // A floor against a walk that reached too few windows or controls.
        QVERIFY(controlli > 180);
    }

    void stato_delle_risposte() {
        Partita partita;
        partita.avvia();
        partita.vai_a(3);
        Domanda& d = partita.programma.domanda(1);
        const auto stato = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->state(); };
        // Option 4 starts out checked; option 1 starts out unchecked, checkable and enabled.
        QVERIFY(stato(d.Option(4)).checked);
        QVERIFY(!stato(d.Option(1)).checked);
        QVERIFY(stato(d.Option(1)).checkable);
        QVERIFY(!stato(d.Option(1)).disabled);
        // Either state is accepted, since nothing here waits for the window to take the focus.
        QVERIFY(stato(d.Command1()).focused || stato(d.Command1()).focusable);

        // Choosing option 1 greys the other three answers and unchecks them, while option 1 stays
        // live.
        QTest::mouseClick(d.Option(1), Qt::LeftButton);
        QVERIFY(stato(d.Option(1)).checked);
        QVERIFY(!stato(d.Option(1)).disabled);
        QVERIFY(stato(d.Option(1)).focusable);
        for (int n : {2, 3, 4}) {
            QVERIFY(stato(d.Option(n)).disabled);
            QVERIFY(!stato(d.Option(n)).checked);
            // A greyed answer cannot take the focus, and the tree says so.
            QVERIFY(!stato(d.Option(n)).focusable);
        }
    }

    // A window that opens is read whole: its description is all of its text, in reading order.
    void finestre_lette_all_apertura_data() {
        // Each row's tag is the window's object name, which `finestra_di_nome` looks up below.
        // Positions follow `vai_a`, where question N is position N + 2.
        QTest::addColumn<int>("posizione");
        QTest::addColumn<QString>("descrizione");
        QTest::newRow("inizio")
            << 2
            << QStringLiteral("Benvenuto Mario Il sidrella di Astronomia teorico-pratica comprende 20 "
                              "domande di vario tipo a scelta multipla con assegnazione di un punteggio "
                              "finale.");
        QTest::newRow("domanda3") << 5
                                  << QStringLiteral(
                                         "3. Qual'è la stella più luminosa avente declinazione positiva "
                                         "? Punti per risposta giusta: +2");
        QTest::newRow("domanda13") << 15
                                   << QStringLiteral(
                                          "13. Quando la falce di Luna assume la seguente forma (immagine) "
                                          "si dice che è ? Punti per risposta giusta: +1");
        QTest::newRow("risultato")
            << 23
            << QStringLiteral(
                   "Hai terminato il test con il seguente punteggio: Punteggio ottenuto: 7 Tempo "
                   "impiegato: 84 Secondi Tabella riassuntiva: Punteggio minimo: - 20 Punteggio "
                   "massimo: 41 Il tuo voto è 5.. non disperare c'è chi fa peggio di te. L'astronomia "
                   "è tutta per te!");
    }

    void finestre_lette_all_apertura() {
        QFETCH(int, posizione);
        QFETCH(QString, descrizione);
        Partita partita;
        partita.avvia();
        partita.vai_a(posizione);
        QWidget* f = finestra_di_nome(partita.programma, QString::fromLatin1(QTest::currentDataTag()));
        // Fills the result with 7 points and 84 seconds, the values the row's description expects.
        if (posizione == 23)
            partita.programma.risultato().scrivi(7, 84);
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(f);
        QCOMPARE(i->role(), QAccessible::Dialog);
        QVERIFY2(i->text(QAccessible::Description).startsWith(descrizione),
                 qPrintable(i->text(QAccessible::Description)));
        // Inizio's description is longer than the row, so only its start and its end are checked;
        // every other window is compared whole.
        if (posizione == 2)
            QVERIFY(i->text(QAccessible::Description).endsWith(QStringLiteral("non rispondere a caso.")));
        else
            QCOMPARE(i->text(QAccessible::Description), descrizione);
    }

    // The answers are one group named by the question's prompt, top to bottom as on screen.
    void gruppo_delle_risposte_data() {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QStringList>("risposte");
        // Question 3 has four answers and question 13 has three, so the group's size follows the
        // question.
        QTest::newRow("3") << 3 << QStringList{"Sirio", "Arturo", "Vega", "Non lo so"};
        QTest::newRow("13") << 13 << QStringList{"Crescente", "Decrescente", "Non lo so"};
    }

    void gruppo_delle_risposte() {
        QFETCH(int, numero);
        QFETCH(QStringList, risposte);
        Partita partita;
        partita.avvia();
        partita.vai_a(numero + 2);
        Domanda& d = partita.programma.domanda(numero);
        QAccessibleInterface* gruppo = QAccessible::queryAccessibleInterface(d.Option(1))->parent();
        QCOMPARE(gruppo->role(), QAccessible::Grouping);
        QCOMPARE(gruppo->text(QAccessible::Name), d.Label(2)->text());
        // The group must be labelled by exactly one relation, and that relation must point at the
        // prompt label.
        const auto etichetta = gruppo->relations(QAccessible::Label);
        QCOMPARE(etichetta.size(), 1);
        QCOMPARE(etichetta.first().first->object(), d.Label(2));
        QCOMPARE(nomi_dei_figli(gruppo), risposte);
        // Each answer's place in the group is its position: "2 di 4".
        for (int k = 0; k < risposte.size(); ++k)
            QCOMPARE(gruppo->indexOfChild(gruppo->child(k)), k);
        // The group's rectangle must enclose Option(4)'s rectangle.
        QVERIFY(gruppo->rect().contains(QAccessible::queryAccessibleInterface(d.Option(4))->rect()));
    }

    // After every Tab, Shift+Tab and arrow the focus lands once, on the widget that keeps it, so that the
    // focus event a screen reader gets names the widget that really has the focus.
    void il_fuoco_annunciato_e_quello_vero_data() {
        QTest::addColumn<int>("numero");
        // One row for each of the 20 questions.
        for (int n = 1; n <= 20; ++n)
            QTest::newRow(qPrintable(QStringLiteral("domanda%1").arg(n))) << n;
    }

    void il_fuoco_annunciato_e_quello_vero() {
        QFETCH(int, numero);
        Partita partita;
        partita.avvia();
        partita.vai_a(numero + 2);
        Domanda& d = partita.programma.domanda(numero);
        // The focus must be settled first, because each key goes to the current focus widget,
        // which would otherwise be null or in the wrong window.
        QVERIFY(attendi_fuoco(d));
        Approdi approdi;
        // Installed on the application, so it sees every FocusIn before delivery. It is removed
        // automatically when `approdi` is destroyed at the end of the test.
        qApp->installEventFilter(&approdi);
        // A mix of Tab, Shift+Tab and all four arrows, so that moves both between the answers and
        // out to the OK button are covered.
        const Qt::Key tasti[] = {Qt::Key_Tab, Qt::Key_Tab,     Qt::Key_Backtab, Qt::Key_Up,    Qt::Key_Up,
                                 Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Down,    Qt::Key_Right, Qt::Key_Left,
                                 Qt::Key_Tab, Qt::Key_Tab,     Qt::Key_Tab};
        int passo = 0;
        for (Qt::Key tasto : tasti) {
            approdi.widget.clear();
            QWidget* prima = QApplication::focusWidget();
            QTest::keyClick(prima, tasto);
            const QString dove = QStringLiteral("passo %1 da %2").arg(passo++).arg(prima->objectName());
            // If the focus moved, exactly one landing must have been recorded, on the final
            // widget. For example, a handler that passes the focus on from an answer would leave
            // two entries. If the focus stayed put, none may be recorded.
            if (QApplication::focusWidget() != prima)
                QCOMPARE(approdi.widget, QList<QObject*>{QApplication::focusWidget()});
            else
                QVERIFY2(approdi.widget.isEmpty(), qPrintable(dove));
        }
    }

    // The result's values are labelled, and the window reads top to bottom, left to right.
    void risultato_etichettato_e_in_ordine() {
        Partita partita;
        partita.avvia();
        partita.vai_a(23);
        Risultato& r = partita.programma.risultato();
        // Written with 41 points, so the score read below is "41".
        r.scrivi(41, 84);
        const auto etichetta_di = [](QWidget* w) {
            const auto rel = QAccessible::queryAccessibleInterface(w)->relations(QAccessible::Label);
            return rel.size() == 1 ? rel.first().first->text(QAccessible::Name) : QString();
        };
        QCOMPARE(etichetta_di(r.points()), QStringLiteral("Punteggio ottenuto:"));
        QCOMPARE(etichetta_di(r.tempo()), QStringLiteral("Tempo impiegato:"));
        // The children must come in on-screen reading order. The comment's text is taken from the
        // window itself, because it depends on the score.
        QCOMPARE(nomi_dei_figli(QAccessible::queryAccessibleInterface(&r)),
                 (QStringList{"Hai terminato il test con il seguente punteggio:", "Punteggio ottenuto:", "41",
                              "Tempo impiegato:", "84", "Secondi",
                              "Tabella riassuntiva:", "Punteggio minimo:", "- 20",
                              "Punteggio massimo:", " 41", r.commento()->text(), "Fine"}));
    }

    // The question window reads number, prompt, question mark, answers, OK, points notice, as on screen.
    void domanda_in_ordine_di_lettura() {
        Partita partita;
        partita.avvia();
        // Position 15 is question 13, which holds the moon picture.
        partita.vai_a(15);
        Domanda& d = partita.programma.domanda(13);
        // The answers' group appears as a single child named by the prompt, so Label(2)'s text
        // appears twice: once as the prompt label and once as the group.
        QStringList attesi{d.Label(1)->text(), d.Label(2)->text(), d.Label(3)->text(),
                           descrizione_luna,   d.Label(2)->text(), "OK",
                           d.Label(4)->text()};
        QCOMPARE(nomi_dei_figli(QAccessible::queryAccessibleInterface(&d)), attesi);
    }

    void i_box_leggono_il_testo() {
        Partita partita;
        QString ruolo;
        QString testo;
        // Runs inside the responder while the box is up, before Ok is pressed. It gathers the
        // value, description, name and children's names, so the check holds wherever the box's
        // text ends up.
        RispostaAlBox risposta(QMessageBox::Ok, nullptr, [&](QMessageBox& box) {
            QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&box);
            ruolo = QString::number(i->role());
            testo =
                i->text(QAccessible::Value) + i->text(QAccessible::Description) + i->text(QAccessible::Name);
            for (int k = 0; k < i->childCount(); ++k)
                testo += i->child(k)->text(QAccessible::Name);
        });
        // The program's own start is called rather than `Partita::avvia`, because the responder
        // here needs the extra action on the box.
        partita.programma.avvia();
        QVERIFY2(risposta.risposto(), qPrintable(risposta.errore()));
        QCOMPARE(ruolo, QString::number(QAccessible::AlertMessage));
        QVERIFY2(testo.contains(QStringLiteral("Autore: Talvenor")), qPrintable(testo));
        QVERIFY(testo.contains(QStringLiteral("Sidrella di astronomia")));
    }
};

// The application is created with 96 dpi, and the test's result goes through `uscita`, as in every
// window test.
int main(int argc, char* argv[]) {
    return esegui_prove<TestAccessibilita>(argc, argv);
}

#include "tst_accessibilita.moc"
