/*
 * Finds a font that lets a text fit a rectangle: testo_entra measures the text, always
 * word-wrapped, against the space, and carattere_che_entra shrinks the design font until that
 * measure fits.
 */
#include "adatta_testo.h"

#include <QFontMetricsF>

bool testo_entra(const QFont& carattere, const QString& testo, const QRect& spazio, int flags,
                 const QPaintDevice* dispositivo) {
    const QFontMetricsF m(carattere, dispositivo);
    const QRectF occupato = m.boundingRect(QRectF(spazio), flags | Qt::TextWordWrap, testo);
    // Half a pixel of grace: the painter rounds the same way.
    return occupato.width() <= spazio.width() + 0.5 && occupato.height() <= spazio.height() + 0.5;
}

QFont carattere_che_entra(const QFont& progetto, const QString& testo, const QRect& spazio, int flags,
                          const QPaintDevice* dispositivo) {
    if (testo.isEmpty() || testo_entra(progetto, testo, spazio, flags, dispositivo))
        return progetto;
    QFont f = progetto;
    // Steps down a quarter point at a time: a 10-point design tries 9.75, then 9.5, and so on down
    // to 1.0.
    for (qreal punti = progetto.pointSizeF() - 0.25; punti >= 1.0; punti -= 0.25) {
        f.setPointSizeF(punti);
        if (testo_entra(f, testo, spazio, flags, dispositivo))
            return f;
    }
    // When no size fits, the last one tried is returned, or the design font if there was no
    // smaller size to try.
    return f;
}
