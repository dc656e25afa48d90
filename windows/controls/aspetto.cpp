// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/aspetto.h"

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
