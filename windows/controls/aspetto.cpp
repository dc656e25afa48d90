// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/aspetto.h"

#include "toolkit/contrasto.h"

#include <QLineEdit>
#include <QPalette>
#include <QWidget>

void colloca(QWidget* controllo, const char* nome, const QRect& posto, const carattere_progetto& carattere) {
    controllo->setObjectName(QString::fromLatin1(nome));
    controllo->setGeometry(posto);
    controllo->setFont(caratteri::crea(carattere));
}

void sfondo_bianco(QWidget* controllo) {
    QPalette p = controllo->palette();
    p.setColor(QPalette::Window, Qt::white);
    controllo->setPalette(p);
    controllo->setBackgroundRole(QPalette::Window); // a button would fill with its Button colour
    controllo->setAutoFillBackground(true);
}

QColor colore_testo(const QWidget* controllo, const QColor& sfondo) {
    const QPalette& p = controllo->palette();
    // The active colour is worked out even for a disabled control, because the greyed colour is
    // chosen against it.
    const QColor attivo = contrasto::testo(p.color(QPalette::Active, QPalette::ButtonText), sfondo);
    if (controllo->isEnabled())
        return attivo;
    return contrasto::testo_in_grigio(p.color(QPalette::Disabled, QPalette::ButtonText), attivo, sfondo);
}

void colori_casella(QLineEdit* casella) {
    QPalette p = casella->palette();
    // The check uses the palette's current group only; a pair that stands out there is kept in
    // every group.
    if (contrasto::spicca(p.color(QPalette::Text), p.color(QPalette::Base)))
        return;
    // All three groups get the pair, so a change of focus or a disabled box never brings back the
    // desktop's colours.
    for (const auto gruppo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(gruppo, QPalette::Base, Qt::white);
        p.setColor(gruppo, QPalette::Text, Qt::black);
    }
    casella->setPalette(p);
}

QPalette colori_segno(const QPalette& desktop) {
    QPalette p = desktop;
    // A base that passes for white beside the window keeps the desktop's own look.
    if (contrasto::rapporto(p.color(QPalette::Active, QPalette::Base), Qt::white) < 1.5)
        return p;
    for (const auto gruppo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(gruppo, QPalette::Base, Qt::white);
        p.setColor(gruppo, QPalette::Window, Qt::white);
        // A disabled mark's text takes the design's grey and the other groups take black, so a
        // disabled option still looks different from an enabled one.
        p.setColor(gruppo, QPalette::Text,
                   gruppo == QPalette::Disabled ? contrasto::grigio_di_progetto() : QColor(Qt::black));
        // WindowText follows Text, so the two roles agree whichever one the style uses to draw the
        // mark.
        p.setColor(gruppo, QPalette::WindowText, p.color(gruppo, QPalette::Text));
    }
    return p;
}
