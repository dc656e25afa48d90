// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window against its design: client size, each control's place, size and font, colours, and that
// no text is cut off.
#include "aiuto.h"

#include "controls/adatta_testo.h"
#include "controls/casella_immagine.h"
#include "controls/etichetta.h"
#include "controls/pulsante_comando.h"
#include "controls/pulsante_opzione.h"
#include "forms/dati_personali.h"
#include "forms/disegno_domande.h"
#include "forms/domanda.h"
#include "forms/finestra.h"
#include "forms/inizio.h"
#include "forms/risultato.h"

#include <QFontInfo>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>

#include <QtTest>

#include <optional>

namespace {

// A design font. The defaults, 8-point regular MS Sans Serif, are what a control row without its
// own font expects.
struct Carattere {
    const char* faccia = "MS Sans Serif";
    double punti = 8;
    bool grassetto = false;
    bool corsivo = false;
    bool sottolineato = false;
};

// A design row: position and size in twips, turned into pixels by `px`. Leaving `carattere` out
// means the default font; `std::nullopt` means the control must report no design font at all, as
// for Picture1.
struct Controllo {
    const char* nome;
    int left, top, width, height;
    std::optional<Carattere> carattere = Carattere{};
};

// Sets only face, size and bold; italic and underline stay false.
constexpr Carattere sans(double p, bool g = false) {
    return {"MS Sans Serif", p, g};
}
constexpr Carattere times(double p) {
    return {"Times New Roman", p};
}

// The common design of the question windows.
const std::vector<Controllo> comune = {
    {"Command1", 4560, 2760, 1815, 735},
    {"Option2", 360, 2880, 2895, 615, sans(13.5)},
    {"Option3", 360, 3720, 2895, 615, sans(13.5)},
    {"Option1", 360, 2040, 3015, 615, sans(13.5)},
    {"Option4", 360, 4560, 3015, 615, sans(13.5)},
    {"Label1", 0, 0, 855, 855, times(26.25)},
    {"Label2", 1200, 0, 5415, 1335, times(21.75)},
    {"Label3", 6840, 0, 1095, 1455, times(36)},
    {"Label4", 480, 6120, 5295, 495},
};

// A question's client size in twips, plus the rows that replace common rows of the same name; an
// empty list keeps the common layout.
struct Differenze {
    int width, height;
    std::vector<Controllo> controlli; // whole rows that replace the common ones
};

// `progetti` reads this with `at()`, so each of questions 1 to 20 must have an entry. For question
// 13, Picture1 must be the last row: it is appended rather than matched by name.
const std::map<int, Differenze> per_domanda = {
    {1,
     {9885,
      7200,
      {{"Label1", 240, 120, 855, 855, times(26.25)},
       {"Label2", 1440, 0, 5415, 1335, times(21.75)},
       {"Label3", 7080, 0, 1095, 1455, times(36)},
       {"Label4", 720, 6960, 5295, 495},
       {"Option1", 600, 2760, 3015, 735, sans(13.5)},
       {"Option2", 600, 3720, 2895, 615, sans(13.5)},
       {"Option3", 600, 4560, 2895, 615, sans(13.5)},
       {"Option4", 600, 5400, 3015, 615, sans(13.5)},
       {"Command1", 4800, 3600, 1815, 735}}}},
    {2,
     {10245,
      7470,
      {{"Option2", 360, 2880, 3015, 735, sans(13.5)}, {"Option3", 360, 3720, 3015, 735, sans(13.5)}}}},
    {3, {10845, 7725, {}}},
    {4, {10590, 7800, {}}},
    {5, {11415, 8040, {}}},
    {6,
     {10410,
      7395,
      {{"Option1", 360, 1920, 4095, 735, sans(13.5)},
       {"Option2", 360, 2880, 5295, 855, sans(12, true)},
       {"Option3", 360, 3960, 5415, 855, sans(12, true)},
       {"Option4", 360, 5040, 3015, 615, sans(13.5)},
       {"Command1", 6360, 3120, 1815, 735}}}},
    {7,
     {11580,
      7995,
      {{"Option1", 360, 2040, 4815, 615, sans(9.75)},
       {"Option2", 360, 2880, 4935, 615, sans(9.75)},
       {"Option3", 360, 3720, 4935, 615, sans(9.75)},
       {"Option4", 360, 4560, 3015, 615, sans(9.75)},
       {"Command1", 5760, 3120, 1815, 735}}}},
    {8, {11610, 8025, {}}},
    {9,
     {11625,
      8025,
      {{"Option2", 360, 2760, 4335, 735, sans(13.5)},
       {"Option3", 360, 3720, 4455, 735, sans(13.5)},
       {"Command1", 4920, 3360, 1815, 735}}}},
    {10, {11415, 8040, {{"Label2", 1200, 0, 5415, 1695, times(21.75)}}}},
    {11, {11640, 8025, {{"Label2", 1200, 0, 5415, 1695, times(18)}}}},
    {12, {11325, 8055, {{"Label2", 1440, 0, 5415, 1695, times(21.75)}}}},
    {13,
     {11610,
      8025,
      {{"Option4", 360, 3720, 3015, 615, sans(13.5)},
       {"Label2", 1200, 0, 5415, 1695, times(21.75)},
       {"Picture1", 8040, 0, 1935, 2415, std::nullopt}}}},
    {14,
     {11040,
      8040,
      {{"Label2", 1200, 0, 5415, 1335, times(18)},
       {"Option1", 360, 1920, 4695, 735, sans(9.75, true)},
       {"Option2", 360, 2880, 4815, 615, sans(13.5)},
       {"Option3", 360, 3720, 4815, 615, sans(13.5)},
       {"Command1", 5400, 3120, 1815, 735}}}},
    {15, {11475, 8010, {{"Label2", 1200, 0, 5415, 1695, times(18)}}}},
    {16, {11610, 8010, {{"Label2", 1200, 0, 5415, 1695, times(18)}}}},
    {17, {11040, 8040, {}}},
    {18,
     {11625,
      8055,
      {{"Label2", 1200, 0, 5415, 1575, times(21.75)}, {"Option1", 360, 1920, 3015, 735, sans(13.5)}}}},
    {19,
     {11580,
      8010,
      {{"Label2", 1200, 0, 5415, 1575, times(21.75)},
       {"Option2", 360, 2880, 5175, 735, sans(13.5)},
       {"Option3", 360, 3720, 5295, 735, sans(13.5)},
       {"Command1", 6000, 2880, 1815, 735}}}},
    {20,
     {11595,
      8010,
      {{"Label2", 1200, 0, 5415, 1695, times(21.75)},
       {"Option2", 360, 2880, 3255, 615, sans(13.5)},
       {"Option3", 360, 3720, 3255, 615, sans(13.5)}}}},
};

// The expected state of one window: its object name, designed client size in twips, whether it
// opens maximized, and its direct child controls.
struct Progetto {
    QString finestra;
    int width, height;
    bool massimizzata;
    std::vector<Controllo> controlli;
};

// Built in a fixed order, the form, the start window, questions 1 to 20, then the result, and each
// data row refers to a window by its index in this list.
std::vector<Progetto> progetti() {
    std::vector<Progetto> p;
    p.push_back({"dati_personali",
                 7335,
                 5835,
                 true,
                 {{"Label1", 240, 1200, 2055, 375},
                  {"nome", 2760, 1200, 2535, 375},
                  {"Label2", 240, 1800, 2055, 375},
                  {"cognome", 2760, 1920, 2535, 375},
                  {"inserimento_dati", 2280, 2760, 2535, 615},
                  {"Command1", 6000, 5160, 1095, 495},
                  {"Label3", 720, 120, 5895, 855, Carattere{"Nimrod", 24, false, false, true}}}});
    p.push_back({"inizio",
                 7620,
                 5895,
                 false,
                 {{"Label1", 360, 240, 6255, 615, sans(13.5)},
                  {"Label2", 0, 1080, 6780, 2715, sans(12)},
                  {"command1", 2040, 4200, 3375, 615}}});
    for (int n = 1; n <= 20; ++n) {
        const Differenze& d = per_domanda.at(n);
        std::vector<Controllo> c;
        for (const Controllo& x : comune) {
            // Question 13 has three answers, so its window has no Option3 at all.
            if (n == 13 && QByteArray(x.nome) == "Option3")
                continue;
            // A replacing row takes the common row's place, so the common order is kept; the name
            // comparison is done as bytes.
            const auto diverso =
                std::find_if(d.controlli.begin(), d.controlli.end(),
                             [&](const Controllo& y) { return QByteArray(y.nome) == x.nome; });
            c.push_back(diverso != d.controlli.end() ? *diverso : x);
        }
        // Picture1 has no common row, so it is added after all the others.
        if (n == 13)
            c.push_back(d.controlli.back());
        p.push_back({QStringLiteral("domanda%1").arg(n), d.width, d.height, true, c});
    }
    // Label7 is listed once; the test checks the second member of its control array separately.
    p.push_back({"risultato",
                 11625,
                 8040,
                 true,
                 {{"Command1", 3720, 6720, 3495, 855},
                  {"Label1", 1200, 1680, 3255, 495, sans(18)},
                  {"points", 4800, 1560, 1335, 735, sans(24)},
                  {"Label2", 1200, 2520, 3255, 495, sans(18)},
                  {"tempo", 4680, 2400, 1575, 735, sans(24)},
                  {"Label3", 360, 240, 10935, 1215, sans(24)},
                  {"Label4", 6360, 2520, 1575, 615, sans(18)},
                  {"Label5", 240, 3840, 3255, 375, sans(13.5)},
                  {"Label7", 720, 4320, 1695, 375, sans(9.75)},
                  {"Label8", 2520, 4320, 615, 255},
                  {"Label9", 2640, 4680, 615, 255},
                  {"commento", 720, 5280, 9495, 1095, Carattere{"MS Sans Serif", 13.5, true, true}}}});
    return p;
}

// Pixels on this screen: twips x dpi / 1440, rounded, edge by edge so neighbours stay neighbours.
int px(int twips) {
    // At 96 dpi a pixel is 15 twips, so 4560 twips gives 304 px; at 120 dpi the same value gives
    // 380.
    return qRound(twips * QGuiApplication::primaryScreen()->logicalDotsPerInch() / 1440.0);
}

QRect px(int left, int top, int width, int height) {
    // Corners are taken from rounded edges rather than from a rounded width, so controls that
    // touch in twips touch on screen. For example, at 96 dpi a left of 7 and a width of 7 give
    // edges px(7)=0 and px(14)=1, one pixel wide, where px(7) alone would round to 0.
    return QRect(QPoint(px(left), px(top)), QPoint(px(left + width) - 1, px(top + height) - 1));
}

// True only at 96 logical dpi and a device pixel ratio of 1, where the design's pixel sizes hold
// exactly.
bool densita_di_progetto() {
    return QGuiApplication::primaryScreen()->logicalDotsPerInch() == 96 &&
           QGuiApplication::primaryScreen()->devicePixelRatio() == 1;
}

QString famiglia_di(const char* faccia) {
    const QByteArray f(faccia);
    // The bundled families that stand in for the design faces; any other face, such as the form's
    // Nimrod, is expected to come out as C059.
    return f == "MS Sans Serif" ? "Liberation Sans" : f == "Times New Roman" ? "Liberation Serif" : "C059";
}

// Only the three control types report a design font, and text boxes report the default dialog
// font; every other widget, such as Picture1, gives nothing, matching the `std::nullopt` rows.
std::optional<carattere_progetto> carattere_di(QWidget* w) {
    if (auto* e = qobject_cast<Etichetta*>(w))
        return e->carattere_di_progetto();
    if (auto* o = qobject_cast<PulsanteOpzione*>(w))
        return o->carattere_di_progetto();
    if (auto* c = qobject_cast<PulsanteComando*>(w))
        return c->carattere_di_progetto();
    if (qobject_cast<QLineEdit*>(w) != nullptr)
        return caratteri::predefinito; // text boxes take the default dialog font
    return std::nullopt;
}

// A whole run that reaches the result with the longest comment written, so that every window exists.
void tutte_le_finestre(Partita& partita) {
    partita.avvia();
    // Running on to the end also creates the result window and its comment.
    partita.vai_a(23);
}

// Draws `testo` as the control does but on a canvas three times the box, and tells whether any ink falls
// outside the box: what a user would see cut off.
bool testo_intero(const QString& testo, const QFont& f, const QRect& spazio, int allineamento) {
    // Three times the box, so ink that wraps below or runs past the right edge lands on the canvas
    // where it can be seen.
    QImage tela(spazio.width() * 3, spazio.height() * 3, QImage::Format_RGB32);
    tela.fill(Qt::white);
    {
        QPainter p(&tela);
        p.setFont(f);
        p.setPen(Qt::black);
        // Only the horizontal alignment is kept. The text is drawn from the top, wrapped, and
        // never clipped, so every line ends up on the canvas.
        const int orizzontale = allineamento & Qt::AlignHorizontal_Mask;
        p.drawText(QRect(QPoint(0, 0), spazio.size()),
                   orizzontale | Qt::AlignTop | Qt::TextWordWrap | Qt::TextDontClip, testo);
    }
    // Vertically centred text may use the box's whole height; leftward ink of italics stays inside too.
    for (int y = 0; y < tela.height(); ++y)
        for (int x = 0; x < tela.width(); ++x)
            if (qGray(tela.pixel(x, y)) < 160 && (y >= spazio.height() || x >= spazio.width()))
                return false;
    return true;
}

} // namespace

class TestProgetto : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        prepara_test();
        const QScreen* s = QGuiApplication::primaryScreen();
        // The density in device pixels per inch: for example, 96 logical dpi at ratio 2 gives 192.
        const qreal densita = s->logicalDotsPerInch() * s->devicePixelRatio();
        qInfo().noquote() << QStringLiteral("density %1 dpi (logical %2 x device pixel ratio %3)")
                                 .arg(densita)
                                 .arg(s->logicalDotsPerInch())
                                 .arg(s->devicePixelRatio());
        // Where the run is started at a density of its own, the one it was meant to have.
        if (const QString attesa = qEnvironmentVariable("SIDRELLA_DENSITA"); !attesa.isEmpty())
            QCOMPARE(qRound(densita), attesa.toInt());
    }

    // One row per designed window, named after it, carrying its index in `progetti()`.
    void geometria_e_caratteri_data() {
        QTest::addColumn<int>("indice");
        int i = 0;
        for (const Progetto& p : progetti())
            QTest::newRow(qPrintable(p.finestra)) << i++;
    }

    void geometria_e_caratteri() {
        QFETCH(int, indice);
        const Progetto atteso = progetti()[std::size_t(indice)];
        Partita partita;
        // Each row plays a whole run, so the window under test has been created and shown in the
        // normal way.
        tutte_le_finestre(partita);
        Finestra* f = finestra_di_nome(partita.programma, atteso.finestra);
        QVERIFY(f != nullptr);
        // For example, domanda1's 9885 x 7200 twips become 659 x 480 at 96 dpi.
        QCOMPARE(f->client_progettato(), QSize(px(atteso.width), px(atteso.height)));
        // Each window must have been shown exactly once during the run.
        QCOMPARE(f->volte_mostrata(), 1);

        const auto figli = f->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        int label7 = 0;
        for (const Controllo& c : atteso.controlli) {
            // Only direct children count. For Label7 this finds the first member of the array.
            QWidget* w = f->findChild<QWidget*>(c.nome, Qt::FindDirectChildrenOnly);
            QVERIFY2(w != nullptr, c.nome);
            if (QByteArray(c.nome) == "Label7") // a control array: check both members
                label7 = 2;
            QCOMPARE(w->geometry(), px(c.left, c.top, c.width, c.height));
            const auto progetto = carattere_di(w);
            // The design font must be reported when the row has one, and must be absent when the
            // row is `std::nullopt`.
            QCOMPARE(progetto.has_value(), c.carattere.has_value());
            if (!c.carattere)
                continue;
            const Carattere& atteso_c = *c.carattere;
            QCOMPARE(QString::fromLatin1(progetto->faccia.data(), qsizetype(progetto->faccia.size())),
                     QString::fromLatin1(atteso_c.faccia));
            QCOMPARE(progetto->punti, atteso_c.punti);
            QCOMPARE(progetto->grassetto, atteso_c.grassetto);
            QCOMPARE(progetto->corsivo, atteso_c.corsivo);
            QCOMPARE(progetto->sottolineato, atteso_c.sottolineato);
            // The bundled face is the one actually used.
            QCOMPARE(QFontInfo(w->font()).family().section(QStringLiteral(" ["), 0, 0),
                     famiglia_di(atteso_c.faccia));
            QCOMPARE(w->font().pointSizeF(), atteso_c.punti);
            QCOMPARE(w->font().bold(), atteso_c.grassetto);
        }
        // Nothing more than designed (the two Label7 are one control array).
        QCOMPARE(figli.size(), qsizetype(atteso.controlli.size() + (label7 > 0 ? 1 : 0)));
        if (label7 > 0) {
            const auto l7 = f->findChildren<Etichetta*>("Label7");
            QCOMPARE(l7.size(), 2);
            // The second Label7 member has its own place and text, and its Index property is 1.
            QCOMPARE(l7[1]->geometry(), px(720, 4680, 1935, 375));
            QCOMPARE(l7[1]->text(), QStringLiteral("Punteggio massimo:"));
            QCOMPARE(l7[1]->property("Index").toInt(), 1);
        }

        // Controls overlap on this screen exactly where they overlap in the design.
        for (const Controllo& a : atteso.controlli)
            for (const Controllo& b : atteso.controlli) {
                const QRect ta(a.left, a.top, a.width, a.height);
                const QRect tb(b.left, b.top, b.width, b.height);
                const QRect pa = f->findChild<QWidget*>(a.nome, Qt::FindDirectChildrenOnly)->geometry();
                const QRect pb = f->findChild<QWidget*>(b.nome, Qt::FindDirectChildrenOnly)->geometry();
                QCOMPARE(pa.intersects(pb), ta.intersects(tb));
            }

        // Restored from maximized, the window takes its designed client size.
        QCOMPARE(f->isMaximized(), atteso.massimizzata);
        // After a restore from maximized, the window size must equal the designed client size.
        f->showNormal();
        QCOMPARE(f->size(), f->client_progettato());
    }

    void nessun_testo_tagliato() {
        Partita partita;
        tutte_le_finestre(partita);
        // The longest comment, in the result window.
        partita.programma.risultato().scrivi(-20, 100);
        QStringList adattati;
        for (Finestra* f : partita.programma.finestre_create()) {
            for (auto* e : f->findChildren<Etichetta*>()) {
                // Labels with no text are skipped, since there is no ink to measure.
                if (e->text().isEmpty())
                    continue;
                // The font a label is actually drawn with may be smaller than its own font to make
                // the text fit, but never larger; smaller ones are listed in the log.
                const QFont disegnato = e->carattere_disegnato();
                QVERIFY2(testo_intero(e->text(), disegnato, e->contentsRect(), int(e->alignment())),
                         qPrintable(f->objectName() + "." + e->objectName()));
                if (disegnato != e->font())
                    adattati << QStringLiteral("%1.%2 %3 pt")
                                    .arg(f->objectName(), e->objectName())
                                    .arg(disegnato.pointSizeF());
                QVERIFY(disegnato.pointSizeF() <= e->font().pointSizeF());
            }
            for (auto* o : f->findChildren<PulsanteOpzione*>()) {
                const QFont disegnato = o->carattere_disegnato();
                // Option text is measured in the button's text area, left aligned.
                QVERIFY2(testo_intero(o->text(), disegnato, o->spazio_testo(), Qt::AlignLeft),
                         qPrintable(f->objectName() + "." + o->objectName()));
                if (disegnato != o->font()) {
                    adattati << QStringLiteral("%1.%2 %3 pt")
                                    .arg(f->objectName(), o->objectName())
                                    .arg(disegnato.pointSizeF());
                    // Just small enough: a quarter point more would not fit.
                    QFont piu_grande = disegnato;
                    piu_grande.setPointSizeF(disegnato.pointSizeF() + 0.25);
                    // `testo_entra` must refuse a font a quarter point larger, so the shrink went
                    // no further than needed.
                    QVERIFY(!testo_entra(piu_grande, o->text(), o->spazio_testo(), o));
                }
            }
            // Command buttons keep their own font, with 3 pixels of each side left for the frame,
            // and their text centred.
            for (auto* c : f->findChildren<PulsanteComando*>())
                QVERIFY(
                    testo_intero(c->text(), c->font(), c->rect().adjusted(3, 3, -3, -3), Qt::AlignHCenter));
        }
        qInfo().noquote() << "Drawn smaller to fit:" << adattati.join(", ");
        // The question 14 check holds only at design density, where 18 pt is known not to fit.
        if (!densita_di_progetto())
            return;
        // Question 14's prompt needs four lines at 18 pt where its label holds three.
        QVERIFY(adattati.join(',').contains("domanda14.Label2"));
        Etichetta* domanda14 = partita.programma.domanda(14).Label(2);
        QVERIFY(
            !testo_intero(domanda14->text(), domanda14->font(), domanda14->contentsRect(), Qt::AlignLeft));
    }

    // The face colour each graphical button must show: grey 200 on the start window, white on the
    // question OK buttons.
    void colori_dei_pulsanti_grafici_data() {
        QTest::addColumn<QString>("finestra");
        QTest::addColumn<QColor>("colore");
        QTest::newRow("Inizia") << "inizio" << QColor(200, 200, 200);
        QTest::newRow("OK di domanda1") << "domanda1" << QColor(Qt::white);
        QTest::newRow("OK di domanda20") << "domanda20" << QColor(Qt::white);
    }

    void colori_dei_pulsanti_grafici() {
        QFETCH(QString, finestra);
        QFETCH(QColor, colore);
        Partita partita;
        tutte_le_finestre(partita);
        // The first command button the window holds.
        auto* p = finestra_di_nome(partita.programma, finestra)->findChild<PulsanteComando*>();
        const QImage faccia = p->grab().toImage();
        // Samples the face 6 px in from the left at mid-height, and 7 px in from the right 6 px
        // down, inside the face rather than on its frame.
        QCOMPARE(faccia.pixelColor(6, faccia.height() / 2), colore);
        QCOMPARE(faccia.pixelColor(faccia.width() - 7, 6), colore);
    }

    // Each window has the answers its record lists and no other; a design that names a control the record
    // lacks is refused when the window would be built.
    void disegno_e_risposte_data() {
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("risposte");
        QTest::addColumn<bool>("valido");
        // Three answers, not fewer than the record holds, so nothing is dropped.
        QTest::newRow("domanda13 as it is") << 13 << 3 << true;
        QTest::newRow("domanda6 as it is") << 6 << 4 << true;
        QTest::newRow("domanda6 without Option3, which its design moves") << 6 << 3 << false;
        QTest::newRow("domanda4 without Option3, which its tab order names") << 4 << 3 << false;
        QTest::newRow("domanda3 without Option3: nothing names it") << 3 << 3 << true;
    }

    void disegno_e_risposte() {
        QFETCH(int, numero);
        QFETCH(int, risposte);
        QFETCH(bool, valido);
        quiz::scheda_domanda scheda = *quiz::domanda(numero);
        // Drops Option3 by copying the fourth answer into the third slot, so "Non lo so" stays
        // last. For example, domanda6 goes from 4 answers to 3.
        if (risposte < scheda.numero_risposte) { // drop Option3, keeping "Non lo so" last
            scheda.risposte[2] = scheda.risposte[3];
            scheda.numero_risposte = risposte;
        }
        if (!valido) {
            // Building the window's design must throw `std::logic_error` when the design moves or
            // tabs to an Option3 that the record lacks.
            QVERIFY_THROWS_EXCEPTION(std::logic_error, disegno_della_domanda(scheda));
            return;
        }
        QStringList opzioni;
        // The option names in the design, sorted, must equal the record's answer controls in the
        // order `opzioni()` gives them.
        for (const controllo_disegnato& c : disegno_della_domanda(scheda).controlli)
            if (c.nome.starts_with("Option"))
                opzioni << QString::fromLatin1(c.nome.data(), qsizetype(c.nome.size()));
        opzioni.sort();
        QStringList attese;
        for (const quiz::risposta& r : scheda.opzioni())
            attese << QString::fromLatin1(r.controllo.data(), qsizetype(r.controllo.size()));
        QCOMPARE(opzioni, attese);
    }

    void sfondi_delle_etichette() {
        Partita partita;
        partita.avvia();
        DatiPersonali& d = partita.programma.dati_personali();
        const QImage finestra = d.grab().toImage();
        const QImage sfondo(QStringLiteral(":/immagini/sfondo.bmp"));
        const qreal dpr = finestra.devicePixelRatio();
        // Label1 is opaque white over the picture; Label3 lets the picture through inside its border.
        const auto in_immagine = [&](QPoint p) { return (QPointF(p) * dpr).toPoint(); };
        auto* label1 = d.findChild<Etichetta*>("Label1");
        // 2 px inside Label1's bottom-right corner, the label's own opaque white shows.
        QCOMPARE(finestra.pixelColor(in_immagine(label1->geometry().bottomRight() - QPoint(2, 2))),
                 QColor(Qt::white));
        // Inside Label3's border, on the plain ground of the picture.
        const QRect label3 = d.findChild<Etichetta*>("Label3")->geometry();
        // 3 px in from Label3's bottom-left corner, the pixel equals the picture's plain ground at
        // (2,2).
        QCOMPARE(finestra.pixelColor(in_immagine(label3.bottomLeft() + QPoint(3, -3))),
                 sfondo.pixelColor(2, 2));
        // Label3's top-left corner is on its black border.
        QCOMPARE(finestra.pixelColor(in_immagine(label3.topLeft())), QColor(Qt::black));
    }
};

// Every test of this file runs through `esegui_prove`.
int main(int argc, char* argv[]) {
    return esegui_prove<TestProgetto>(argc, argv);
}

#include "tst_progetto.moc"
