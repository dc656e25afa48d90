/*
 * Builds a plain-text label from its design rectangle and font, top-aligned, word-wrapped and
 * never focusable, and paints it itself: first the frame, then the text in the palette's
 * button-text colour, in a font that either stays as set (Adattamento::taglia) or is chosen by
 * carattere_che_entra for the contents rectangle.
 */
#include "etichetta.h"

#include "adatta_testo.h"

#include <QPainter>

Etichetta::Etichetta(QWidget* finestra, const char* nome, const QRect& posto,
                     const carattere_progetto& carattere, Qt::Alignment allineamento, const QString& testo,
                     Sfondo sfondo, Adattamento adattamento)
    : QLabel(testo, finestra)
    , m_progetto(carattere)
    , m_adattamento(adattamento) {
    setObjectName(QString::fromLatin1(nome));
    setGeometry(posto);
    setFont(caratteri::crea(carattere));
    // AlignTop is added to whatever horizontal alignment is given, so wrapped text always starts
    // at the top edge.
    setAlignment(allineamento | Qt::AlignTop);
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    // Only opaque labels fill their background with white; transparent ones leave the parent's
    // painting visible.
    if (sfondo == Sfondo::opaco) {
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
        setAutoFillBackground(true);
    }
}

QFont Etichetta::carattere_disegnato() const {
    if (m_adattamento == Adattamento::taglia)
        return font();
    return carattere_che_entra(font(), text(), contentsRect(), int(alignment()), this);
}

void Etichetta::paintEvent(QPaintEvent*) {
    QPainter p(this);
    drawFrame(&p);
    p.setFont(carattere_disegnato());
    p.setPen(palette().color(QPalette::ButtonText));
    p.drawText(contentsRect(), int(alignment()) | Qt::TextWordWrap, text());
}
