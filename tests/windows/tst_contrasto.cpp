// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

// Text stands out on every desktop palette: under each palette, every control of the 23 windows and of
// both message boxes that shows text is drawn, and its ink is measured against what lies behind it.
#include "aiuto.h"

#include "controls/pulsante_comando.h"
#include "controls/pulsante_opzione.h"
#include "forms/dati_personali.h"
#include "forms/domanda.h"
#include "forms/finestra.h"
#include "forms/inizio.h"
#include "toolkit/contrasto.h"
#include "toolkit/testo.h"

#include <domande.h>
#include <tavolozze.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionButton>
#include <QtTest>

#include <algorithm>

namespace {

QString testo_di(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* c = qobject_cast<QLineEdit*>(w))
        return c->text();
    return {};
}

void imposta_testo(QWidget* w, const QString& testo) {
    if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(testo);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(testo);
    else if (auto* c = qobject_cast<QLineEdit*>(w))
        c->setText(testo);
}

// The strongest contrast between a pixel of the control drawn with its text and the same pixel drawn
// without it: its fully inked pixels against what lies behind them. 1 when the text leaves no mark.
double inchiostro(QWidget* finestra, QWidget* controllo) {
    const QRect posto(controllo->mapTo(finestra, QPoint(0, 0)), controllo->size());
    const QImage con = finestra->grab(posto).toImage();
    const QString testo = testo_di(controllo);
    imposta_testo(controllo, {});
    const QImage senza = finestra->grab(posto).toImage();
    imposta_testo(controllo, testo);
    double massimo = 1;
    for (int y = 0; y < con.height(); ++y)
        for (int x = 0; x < con.width(); ++x)
            if (con.pixel(x, y) != senza.pixel(x, y))
                massimo =
                    std::max(massimo, contrasto::rapporto(con.pixelColor(x, y), senza.pixelColor(x, y)));
    return massimo;
}

// Measures every control of `finestra` that shows text; what falls short goes to `difetti`. Live text
// needs 4.5:1; a greyed answer needs 3:1 and at most half the contrast of the window's live answer, so
// that it still looks greyed.
void misura(QWidget* finestra, QStringList& difetti) {
    if (QWidget* fuoco = finestra->focusWidget())
        fuoco->clearFocus(); // a focus frame is no text
    double risposta_viva = 0;
    QList<QPair<QWidget*, double>> in_grigio;
    const auto nome = [&](QWidget* c, double r) {
        return QStringLiteral("%1 '%2' %3: %4:1")
            .arg(finestra->objectName(), finestra->windowTitle(), c->objectName())
            .arg(r, 0, 'f', 2);
    };
    for (QWidget* c : finestra->findChildren<QWidget*>()) {
        if (testo_di(c).isEmpty() || !c->isVisibleTo(finestra))
            continue;
        const double r = inchiostro(finestra, c);
        if (!c->isEnabled()) {
            in_grigio.append({c, r});
            continue;
        }
        if (qobject_cast<PulsanteOpzione*>(c))
            risposta_viva = std::max(risposta_viva, r);
        if (r < 4.5)
            difetti << nome(c, r);
    }
    for (const auto& [c, r] : in_grigio)
        if (r < 3 || r > risposta_viva / 2)
            difetti << nome(c, r) +
                           QStringLiteral(" (greyed, live answer %1:1)").arg(risposta_viva, 0, 'f', 2);
}

} // namespace

class TestContrasto : public QObject {
    Q_OBJECT

    QPalette m_originale;

private slots:
    void initTestCase() {
        prepara_test();
        m_originale = QApplication::palette();
    }

    void cleanup() { QApplication::setPalette(m_originale); }

    void rapporto_data() {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("atteso");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("the same grey") << QColor(128, 128, 128) << QColor(128, 128, 128) << 1.0;
        QTest::newRow("the design platform's grey on white")
            << QColor(128, 128, 128) << QColor(Qt::white) << 3.95;
        QTest::newRow("the dark palette's text on white")
            << QColor(0xfc, 0xfc, 0xfc) << QColor(Qt::white) << 1.03;
        QTest::newRow("pure red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.0;
        QTest::newRow("pure green on black") << QColor(Qt::green) << QColor(Qt::black) << 15.3;
    }

    void rapporto() {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, atteso);
        QVERIFY2(qAbs(contrasto::rapporto(a, b) - atteso) < 0.01,
                 qPrintable(QString::number(contrasto::rapporto(a, b))));
    }

    void testo_leggibile_data() {
        QTest::addColumn<QPalette>("tavolozza");
        for (const Tavolozza& t : tavolozze())
            QTest::newRow(qPrintable(t.nome)) << t.colori;
        // A scheme that darkens the text boxes' base and leaves their text black.
        QPalette misto = tavolozze().front().colori;
        misto.setColor(QPalette::Base, QColor(0x23, 0x26, 0x29));
        QTest::newRow("dark base, black text") << misto;
    }

    // A whole run under the palette, every odd question answered so that both the open and the greyed
    // answers are drawn; the boxes are measured while they are up, the windows at the end.
    void testo_leggibile() {
        QFETCH(QPalette, tavolozza);
        QApplication::setPalette(tavolozza);
        QStringList difetti;
        int box = 0;
        const auto misura_box = [&](QMessageBox& b) {
            misura(&b, difetti);
            ++box;
        };
        Partita partita;
        {
            RispostaAlBox risposta(QMessageBox::Ok, nullptr, misura_box);
            partita.programma.avvia();
            QVERIFY2(risposta.risposto(), qPrintable(risposta.errore()));
        }
        DatiPersonali& d = partita.programma.dati_personali();
        d.nome()->setText(QStringLiteral("Mario"));
        {
            RispostaAlBox risposta(QMessageBox::Retry, nullptr, misura_box);
            d.inserimento_dati()->click();
            QVERIFY2(risposta.risposto(), qPrintable(risposta.errore()));
        }
        d.cognome()->setText(QStringLiteral("Rossi"));
        d.inserimento_dati()->click();
        partita.programma.inizio().command1()->click();
        for (int n = 1; n <= 20; ++n) {
            Domanda& q = partita.programma.domanda(n);
            if (n % 2 == 1)
                q.findChild<PulsanteOpzione*>(qtesto(quiz::domanda(n)->giusta))->click();
            q.Command1()->click();
        }
        const auto finestre = partita.programma.finestre_create();
        QCOMPARE(finestre.size(), std::size_t(23));
        for (Finestra* f : finestre) {
            misura(f, difetti);
            // The designed white stays, whatever the desktop's window colour (dati_personali shows its
            // picture there).
            if (f->objectName() != QLatin1String("dati_personali"))
                QCOMPARE(f->grab().toImage().pixelColor(f->width() - 1, f->height() - 1), QColor(Qt::white));
        }
        QCOMPARE(box, 2);
        QVERIFY2(difetti.isEmpty(), qPrintable(QStringLiteral("%1 fall short:\n").arg(difetti.size()) +
                                               difetti.join(QLatin1Char('\n'))));
    }

    // The round mark of an answer tells chosen from not chosen on the white window under every palette:
    // a light disc when not chosen, a dark dot in it when chosen.
    void segni_delle_risposte_data() {
        QTest::addColumn<QPalette>("tavolozza");
        for (const Tavolozza& t : tavolozze())
            QTest::newRow(qPrintable(t.nome)) << t.colori;
    }

    void segni_delle_risposte() {
        QFETCH(QPalette, tavolozza);
        QApplication::setPalette(tavolozza);
        Partita partita;
        partita.avvia();
        partita.vai_a(3);
        Domanda& d = partita.programma.domanda(1);
        const auto centro_del_segno = [](PulsanteOpzione* o) {
            QStyleOptionButton opt;
            opt.initFrom(o);
            QRect segno = o->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, o);
            segno.moveTop((o->height() - segno.height()) / 2);
            const QImage i = o->grab().toImage();
            return i.pixelColor((QPointF(segno.center()) * i.devicePixelRatio()).toPoint());
        };
        const QColor libero = centro_del_segno(d.Option(1));
        const QColor scelto = centro_del_segno(d.Option(4));
        QVERIFY2(contrasto::rapporto(libero, Qt::white) < 1.5, qPrintable(libero.name()));
        QVERIFY2(contrasto::rapporto(scelto, Qt::white) >= 3, qPrintable(scelto.name()));
    }
};

int main(int argc, char* argv[]) {
    return esegui_prove<TestContrasto>(argc, argv);
}

#include "tst_contrasto.moc"
