#pragma once

#include <QLabel>
#include <QPixmap>

// A picture box: shows its picture at the picture's own size from the inner top-left corner, cut at the
// inner edges of its sunken frame. It can take the focus and reacts to nothing. A screen reader hears it
// as a graphic with its accessible name.
class CasellaImmagine : public QLabel {
    Q_OBJECT

public:
    CasellaImmagine(QWidget* finestra, const char* nome, const QRect& posto, const QString& immagine,
                    const QString& descrizione);

    const QPixmap& immagine() const { return m_immagine; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap m_immagine;
};
