// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/pulsante_opzione.h"

#include "controls/adatta_testo.h"
#include "controls/aspetto.h"
#include "toolkit/input_nascosto.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace {
// Captions are left-aligned and vertically centred; paintEvent adds word wrap when it draws, so a
// long answer breaks into lines inside spazio_testo.
constexpr int flags_testo = Qt::AlignLeft | Qt::AlignVCenter;
}

PulsanteOpzione::PulsanteOpzione(QWidget* finestra, const char* nome, const QRect& posto,
                                 const carattere_progetto& carattere, const QString& testo)
    : QRadioButton(testo, finestra)
    , m_progetto(carattere) {
    colloca(this, nome, posto, carattere);
    sfondo_bianco(this);
}

QRect PulsanteOpzione::rettangolo_segno() const {
    QStyleOptionButton opt;
    initStyleOption(&opt);
    QRect segno = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, this);
    // The mark from the style is moved to the vertical centre of the control: with a height of 41
    // and a 13-pixel mark, its top becomes (41 - 13) / 2 = 14.
    segno.moveTop((height() - segno.height()) / 2);
    return segno;
}

QRect PulsanteOpzione::spazio_testo() const {
    const int spazio = style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, this);
    QRect r = rect();
    // QRect::right() is left + width - 1, so the caption starts at the first column after the mark
    // plus the style's label spacing: a mark at x 0, 13 wide, has right() 12, and with a spacing
    // of 4 the caption starts at 17.
    r.setLeft(rettangolo_segno().right() + 1 + spazio);
    return r;
}

// Worked out again on every call from the current font, text and caption area, so new text or a
// resize is taken into account.
QFont PulsanteOpzione::carattere_disegnato() const {
    return carattere_che_entra(font(), text(), spazio_testo(), this);
}

void PulsanteOpzione::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    // The style draws only the mark, in the centred rectangle and with the colours from
    // colori_segno; the caption is drawn by hand below so that it can wrap.
    opt.rect = rettangolo_segno();
    opt.palette = colori_segno(palette());
    p.drawPrimitive(QStyle::PE_IndicatorRadioButton, opt);

    const QRect spazio = spazio_testo();
    p.setFont(carattere_disegnato());
    p.setPen(colore_testo(this, Qt::white));
    QRect disegnato;
    // drawText stores in `disegnato` the rectangle the wrapped text really takes, which the focus
    // frame then follows.
    p.drawText(spazio, flags_testo | Qt::TextWordWrap, text(), &disegnato);

    if (hasFocus()) {
        QStyleOptionFocusRect fuoco;
        fuoco.initFrom(this);
        // The frame hugs the drawn text, one pixel wider on each side, and is clipped to the
        // control so it is never drawn outside it.
        fuoco.rect = disegnato.adjusted(-1, 0, 1, 0).intersected(rect());
        p.drawPrimitive(QStyle::PE_FrameFocusRect, fuoco);
    }
}

bool PulsanteOpzione::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

QList<PulsanteOpzione*> PulsanteOpzione::risposte(const QWidget* finestra) {
    auto g = finestra->findChildren<PulsanteOpzione*>(Qt::FindDirectChildrenOnly);
    // Sorting by y gives the top-to-bottom order that the arrow keys walk.
    std::sort(g.begin(), g.end(), [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
    return g;
}

QWidget* PulsanteOpzione::fermata_di_tab(QWidget* da, bool avanti) {
    const QWidget* finestra = da->window();
    const auto fermata = [&](const QWidget* w) {
        if (!w->isVisibleTo(finestra) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
            return false;
        // Leaving a group skips the rest of it.
        return !(qobject_cast<const PulsanteOpzione*>(da) && qobject_cast<const PulsanteOpzione*>(w) &&
                 w->parentWidget() == da->parentWidget());
    };
    QWidget* w = da;
    // The walk goes around the whole focus chain; coming back to `da` means no widget qualified,
    // so nullptr is returned.
    do
        w = avanti ? w->nextInFocusChain() : w->previousInFocusChain();
    while (w != da && !fermata(w));
    if (w == da)
        return nullptr;
    // When the walk lands on an answer, the focus goes to the checked, enabled answer of that
    // group; if there is none, it stays on the first answer reached.
    if (auto* o = qobject_cast<PulsanteOpzione*>(w))
        for (PulsanteOpzione* altro : risposte(o->parentWidget()))
            if (altro->isChecked() && altro->isEnabled())
                return altro;
    return w;
}

void PulsanteOpzione::keyPressEvent(QKeyEvent* e) {
    int passo = 0;
    if (e->key() == Qt::Key_Up || e->key() == Qt::Key_Left)
        passo = -1;
    else if (e->key() == Qt::Key_Down || e->key() == Qt::Key_Right)
        passo = 1;
    // Only the four arrow keys are handled here; every other key, Space included, goes to
    // QRadioButton.
    if (passo == 0) {
        QRadioButton::keyPressEvent(e);
        return;
    }
    e->accept();
    const auto g = risposte(parentWidget());
    const qsizetype n = g.size();
    for (qsizetype i = g.indexOf(this), k = 1; k < n; ++k) {
        // The index wraps in both directions: with n = 4, i = 0 and passo = -1, ((0 - 1) % 4 + 4)
        // % 4 = 3. Disabled answers are skipped, and at most n - 1 others are tried, so the focus
        // stays put when all of them are disabled.
        PulsanteOpzione* prossimo = g[((i + passo * k) % n + n) % n];
        if (prossimo->isEnabled()) {
            prossimo->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

bool PulsanteOpzione::event(QEvent* e) {
    // Events that input_a_finestra_nascosta reports as handled are consumed here and never reach
    // QRadioButton.
    if (input_a_finestra_nascosta(this, e))
        return true;
    return QRadioButton::event(e);
}
