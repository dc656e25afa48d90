/*
 * An option button on a white background that draws its own indicator and text. The indicator is
 * centred vertically. The text starts after the indicator plus the style's label spacing, and its
 * font is reduced by carattere_che_entra until the text fits that space. A click anywhere on the
 * control counts, and tabbing into a group lands on its checked member.
 */
#include "pulsante_opzione.h"

#include "adatta_testo.h"

#include <QFocusEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
constexpr int flags_testo = Qt::AlignLeft | Qt::AlignVCenter;
}

PulsanteOpzione::PulsanteOpzione(QWidget* finestra, const char* nome, const QRect& posto,
                                 const carattere_progetto& carattere, const QString& testo)
    : QRadioButton(testo, finestra)
    , m_progetto(carattere) {
    setObjectName(QString::fromLatin1(nome));
    setGeometry(posto);
    setFont(caratteri::crea(carattere));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setBackgroundRole(QPalette::Window); // a button fills with its Button colour otherwise
    setAutoFillBackground(true);
}

QRect PulsanteOpzione::rettangolo_segno() const {
    QStyleOptionButton opt;
    initStyleOption(&opt);
    QRect segno = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, this);
    // The indicator is centred in the control's height: a control 30 pixels high with a 13-pixel
    // indicator puts it at top 8.
    segno.moveTop((height() - segno.height()) / 2);
    return segno;
}

QRect PulsanteOpzione::spazio_testo() const {
    const int spazio = style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, this);
    QRect r = rect();
    // The text begins one pixel past the indicator's right edge plus the spacing. An indicator
    // spanning 0 to 12 with a spacing of 4 starts the text at x 17.
    r.setLeft(rettangolo_segno().right() + 1 + spazio);
    return r;
}

QFont PulsanteOpzione::carattere_disegnato() const {
    return carattere_che_entra(font(), text(), spazio_testo(), flags_testo, this);
}

void PulsanteOpzione::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.rect = rettangolo_segno();
    p.drawPrimitive(QStyle::PE_IndicatorRadioButton, opt);

    const QRect spazio = spazio_testo();
    p.setFont(carattere_disegnato());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    QRect disegnato;
    p.drawText(spazio, flags_testo | Qt::TextWordWrap, text(), &disegnato);

    if (hasFocus()) {
        QStyleOptionFocusRect fuoco;
        fuoco.initFrom(this);
        // The focus frame surrounds the text as it was actually drawn, one pixel wider on each
        // side, and is clipped to the control.
        fuoco.rect = disegnato.adjusted(-1, 0, 1, 0).intersected(rect());
        p.drawPrimitive(QStyle::PE_FrameFocusRect, fuoco);
    }
}

// The whole rectangle reacts to clicks, including blank space beside the text.
bool PulsanteOpzione::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

// When Tab or Backtab reaches an unchecked button, focus moves on to the enabled, checked,
// auto-exclusive sibling under the same parent, so the keyboard lands on the group's current
// choice. A mouse click leaves focus where it was clicked.
void PulsanteOpzione::focusInEvent(QFocusEvent* e) {
    const bool da_tastiera = e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason;
    if (da_tastiera && !isChecked()) {
        for (auto* altro : parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            if (altro != this && altro->autoExclusive() && altro->isChecked() && altro->isEnabled()) {
                altro->setFocus(e->reason());
                return;
            }
    }
    QRadioButton::focusInEvent(e);
}
