#include "casella_immagine.h"

#include "twips.h"

#include <QPainter>

CasellaImmagine::CasellaImmagine(QWidget* finestra, const char* nome, const QRect& posto,
                                 const QString& immagine, const QString& descrizione)
    : QLabel(finestra)
    , m_immagine(immagine) {
    setObjectName(QString::fromLatin1(nome));
    setGeometry(posto);
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    setPixmap(m_immagine); // what makes it a graphic to assistive technology; drawn below
    setAccessibleName(descrizione);
}

void CasellaImmagine::paintEvent(QPaintEvent*) {
    QPainter p(this);
    drawFrame(&p);
    const QRect dentro = contentsRect();
    p.setClipRect(dentro);
    // At the picture's designed size; on a denser screen its pixels grow whole, never blurred.
    p.drawPixmap(QRect(dentro.topLeft(), twips::immagine(m_immagine.size())), m_immagine);
}
