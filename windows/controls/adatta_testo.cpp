// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/adatta_testo.h"

#include <QFontMetricsF>
#include <QTextLayout>

// Laid out with the real paint device so line heights and widths match what drawText will produce
// on this screen.
bool testo_entra(const QFont& carattere, const QString& testo, const QRect& spazio,
                 const QPaintDevice* dispositivo) {
    // Laid out as QPainter::drawText lays out wrapped text: whole lines, leading between them.
    QTextLayout layout(testo, carattere, const_cast<QPaintDevice*>(dispositivo));
    QTextOption opzioni;
    opzioni.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(opzioni);
    const qreal interlinea = QFontMetricsF(carattere, dispositivo).leading();
    // Height starts one leading below zero so that n lines count only n−1 leadings: two 15 px
    // lines with a 2 px leading give −2 + 17 + 17 = 32.
    qreal altezza = -interlinea;
    qreal larghezza = 0;
    layout.beginLayout();
    for (QTextLine riga = layout.createLine(); riga.isValid(); riga = layout.createLine()) {
        riga.setLineWidth(spazio.width());
        altezza += interlinea + riga.height();
        larghezza = std::max(larghezza, riga.naturalTextWidth());
        // Once the lines are too tall the answer is already no, so the rest of a long text is not
        // laid out.
        if (altezza > spazio.height())
            break;
    }
    layout.endLayout();
    // The width check catches a single word wider than the box, which word wrapping leaves on its
    // line unbroken.
    return altezza <= spazio.height() && larghezza <= spazio.width();
}

QFont carattere_che_entra(const QFont& progetto, const QString& testo, const QRect& spazio,
                          const QPaintDevice* dispositivo) {
    if (testo.isEmpty() || testo_entra(progetto, testo, spazio, dispositivo))
        return progetto;
    QFont f = progetto;
    // From a 10 pt design it tries 9.75, 9.5 and so on down to 1 pt, so the first fit is the
    // largest.
    for (qreal punti = progetto.pointSizeF() - 0.25; punti >= 1.0; punti -= 0.25) {
        f.setPointSizeF(punti);
        if (testo_entra(f, testo, spazio, dispositivo))
            return f;
    }
    // When nothing fits, the last size tried is returned; a design below 1.25 pt, or one sized in
    // pixels, never enters the loop and comes back unchanged.
    return f;
}
