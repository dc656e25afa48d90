// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/msgbox.h"

#include <QMessageBox>

#include <utility>
#include <vector>

namespace {

using Pulsante = std::pair<QMessageBox::StandardButton, int>;

std::vector<Pulsante> pulsanti(int insieme) {
    if (insieme == 5)
        return {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
    return {{QMessageBox::Ok, vbOK}};
}

QMessageBox::Icon icona(int codice) {
    return codice == 16 ? QMessageBox::Critical : QMessageBox::NoIcon;
}

} // namespace

int MsgBox(const QString& prompt, int flags, const QString& titolo, QWidget* finestra) {
    QMessageBox box(finestra);
    box.setObjectName(QStringLiteral("MsgBox"));
    box.setWindowTitle(titolo.isEmpty() ? titolo_applicazione : titolo);
    box.setTextFormat(Qt::PlainText);
    box.setText(QString(prompt).replace(QChar(13), QChar(10)));
    box.setIcon(icona(flags & 0xF0));
    const auto scelte = pulsanti(flags & 0x0F);
    for (const auto& [pulsante, codice] : scelte)
        box.addButton(pulsante);
    box.exec();
    const auto premuto = box.standardButton(box.clickedButton());
    for (const auto& [pulsante, codice] : scelte)
        if (pulsante == premuto)
            return codice;
    // Closed without a button (the escape button was removed or none matched): the cancelling answer.
    return scelte.size() == 1 ? vbOK : vbCancel;
}
