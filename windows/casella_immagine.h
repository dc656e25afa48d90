#pragma once

#include <QFrame>
#include <QPixmap>

// A picture box: shows its picture at the picture's own size from the inner top-left corner, cut at the
// inner edges of its sunken frame. It can take the focus and reacts to nothing.
class CasellaImmagine : public QFrame {
    Q_OBJECT

public:
    CasellaImmagine(QWidget* finestra, const char* nome, const QRect& posto, const QString& immagine);

    const QPixmap& immagine() const { return m_immagine; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap m_immagine;
};
