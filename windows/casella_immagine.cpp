#include "casella_immagine.h"

#include <QPainter>

CasellaImmagine::CasellaImmagine(QWidget* finestra, const char* nome, const QRect& posto,
                                 const QString& immagine)
    : QFrame(finestra)
    , m_immagine(immagine) {
    setObjectName(QString::fromLatin1(nome));
    setGeometry(posto);
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
}

void CasellaImmagine::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    QPainter p(this);
    const QRect dentro = contentsRect();
    p.setClipRect(dentro);
    p.drawPixmap(dentro.topLeft(), m_immagine);
}
