// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/msgbox.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QSpacerItem>
#include <QTimer>
#include <QWindow>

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

// A box is as wide as its text needs, yet the window manager's frame draws the title across the same width,
// beside its own buttons, and in its own font. Make room for the title at the size of the desktop's title
// font, bold as frames mostly draw it, beside an icon and three buttons, about a line and a half each. It is
// measured in the program's own sans serif, widened by a fifth for the wider faces desktops use, so that
// no further font is loaded just to measure.
void spazio_per_il_titolo(QMessageBox& box) {
    QFont carattere = box.font();
    carattere.setPointSizeF(QFontDatabase::systemFont(QFontDatabase::TitleFont).pointSizeF());
    carattere.setBold(true);
    const QFontMetrics misura(carattere);
    const int larghezza = misura.horizontalAdvance(box.windowTitle()) * 6 / 5 + 6 * misura.height();
    if (auto* griglia = qobject_cast<QGridLayout*>(box.layout()))
        griglia->addItem(new QSpacerItem(larghezza, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                         griglia->rowCount(), 0, 1, griglia->columnCount());
}

// On Wayland the compositor gives the keyboard to whatever window is clicked, even the window that the box
// blocks, which then ignores every key while the box above it waits for one. Qt 6.4 cannot hand the keyboard
// back: compositors grant it only with an activation token from the window that has it, and Qt asks with
// the box's own. A window that opens gets the keyboard, so the box opens anew where it stood. Qt 6.8 marks
// the box a modal dialog (xdg-dialog), and KWin 6 and mutter 48 then keep the keyboard with it, so this never
// fires there; sway 1.10 knows no such dialogs and still needs it.
void riprendi_la_tastiera(QMessageBox& box) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &box, [&box](QWindow* attiva) {
        if (!attiva || attiva == box.windowHandle() || !box.isVisible())
            return;
        // After Qt has finished moving the focus, and only if it did not come back by itself.
        QMetaObject::invokeMethod(
            &box,
            [&box] {
                const auto* ora = QGuiApplication::focusWindow();
                if (box.isVisible() && ora && ora != box.windowHandle()) {
                    box.hide();
                    box.show();
                }
            },
            Qt::QueuedConnection);
    });
}

} // namespace

void MsgBox(const QString& prompt, int flags, const QString& titolo, QWidget* finestra,
            const QObject* contesto, std::function<void(int risposta)> poi) {
    auto* box = new QMessageBox(finestra);
    box->setObjectName(QStringLiteral("MsgBox"));
    box->setWindowTitle(titolo.isEmpty() ? titolo_applicazione : titolo);
    box->setTextFormat(Qt::PlainText);
    box->setText(QString(prompt).replace(QChar(13), QChar(10)));
    box->setIcon(icona(flags & 0xF0));
    const auto scelte = pulsanti(flags & 0x0F);
    for (const auto& [pulsante, codice] : scelte)
        box->addButton(pulsante);
    spazio_per_il_titolo(*box);
    riprendi_la_tastiera(*box);
    // Modal to the whole program, and shown rather than open()ed, whose end comes whenever the box is
    // hidden: the box may be shown anew while it waits (see riprendi_la_tastiera). Every button, Escape and
    // the frame's close end it through finished().
    box->setWindowModality(Qt::ApplicationModal);
    QObject::connect(contesto, &QObject::destroyed, box, [box] { delete box; });
    QObject::connect(
        box, &QDialog::finished, contesto,
        [box = QPointer<QMessageBox>(box), contesto, scelte, poi = std::move(poi)] {
            const auto premuto = box->standardButton(box->clickedButton());
            int risposta =
                scelte.size() == 1 ? vbOK : vbCancel; // closed without a button: the cancelling answer
            for (const auto& [pulsante, codice] : scelte)
                if (pulsante == premuto)
                    risposta = codice;
            // Once the event that closed it is over, the box goes, window and all, and then what follows,
            // as after a box that waited: a window shown while the box still existed would lose its focus
            // object as the box went.
            QTimer::singleShot(0, contesto, [box, risposta, poi] {
                delete box.data();
                if (poi)
                    poi(risposta);
            });
        },
        Qt::SingleShotConnection);
    box->show();
    // Asked for the keyboard as it opens, as every window of the program is. On Wayland this is also when
    // Qt hands the compositor the activation token the program was started with, if this is its first
    // window: GNOME gives the keyboard only to a window that brings one, and Qt would otherwise present
    // it only once the box already had the keyboard.
    box->activateWindow();
}
