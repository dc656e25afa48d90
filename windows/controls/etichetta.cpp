// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/etichetta.h"

#include "controls/adatta_testo.h"
#include "controls/aspetto.h"

#include <QPainter>
#include <QStyleOptionFrame>
#include <QTextBoundaryFinder>

#include <algorithm>

Etichetta::Etichetta(QWidget* finestra, const char* nome, const QRect& posto,
                     const carattere_progetto& carattere, Qt::Alignment allineamento, const QString& testo,
                     Sfondo sfondo, Adattamento adattamento)
    : QLabel(testo, finestra)
    , m_progetto(carattere)
    , m_adattamento(adattamento) {
    colloca(this, nome, posto, carattere);
    setAlignment(allineamento | Qt::AlignTop);
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    if (sfondo == Sfondo::opaco)
        sfondo_bianco(this);
}

QFont Etichetta::carattere_disegnato() const {
    if (m_adattamento == Adattamento::taglia)
        return font();
    return carattere_che_entra(font(), text(), contentsRect(), this);
}

QString Etichetta::testo_visibile() const {
    if (m_adattamento == Adattamento::riduci)
        return text();
    // A text that comes from the user can be any length; what lies beyond the label's last line is cut off
    // anyway, so lay out only as much as could show, counting every character at least a pixel wide.
    const QRect r = contentsRect();
    const int righe = r.height() / std::max(1, fontMetrics().lineSpacing()) + 2;
    const qsizetype massimo = qsizetype(std::max(1, r.width())) * righe;
    if (text().size() <= massimo)
        return text();
    // End on a whole character, looking only a little past the cut.
    const QString taglio = text().left(massimo + 32);
    QTextBoundaryFinder grafemi(QTextBoundaryFinder::Grapheme, taglio);
    grafemi.setPosition(massimo);
    if (!grafemi.isAtBoundary())
        grafemi.toNextBoundary();
    return taglio.left(grafemi.position() > 0 ? grafemi.position() : massimo);
}

void Etichetta::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor colore = colore_testo(this, m_dietro);
    if (frameShape() != QFrame::NoFrame) { // a border drawn as the text is, so that it shows as well
        QStyleOptionFrame cornice;
        initStyleOption(&cornice);
        cornice.palette.setColor(QPalette::WindowText, colore);
        style()->drawControl(QStyle::CE_ShapedFrame, &cornice, &p, this);
    }
    p.setFont(carattere_disegnato());
    p.setPen(colore);
    p.drawText(contentsRect(), int(alignment()) | Qt::TextWordWrap, testo_visibile());
}
