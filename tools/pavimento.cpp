// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for the benchmarks: a bare Qt Widgets program that shows one message box with the program's
// title and, once it is answered, what any run goes on to: a maximized window, replaced by another when
// its button is pressed; the second's button ends the program.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    std::array<QWidget, 2> finestre;
    for (std::size_t i = 0; i < finestre.size(); ++i) {
        QWidget& f = finestre[i];
        f.setWindowTitle(QStringLiteral("Finestra %1").arg(i + 1));
        auto* pulsante = new QPushButton(QStringLiteral("OK"), &f);
        (new QVBoxLayout(&f))->addWidget(pulsante);
        QObject::connect(pulsante, &QPushButton::clicked, &f, [&finestre, i] {
            if (i + 1 < finestre.size())
                finestre[i + 1].showMaximized();
            else
                QApplication::quit();
            finestre[i].hide();
        });
    }
    QMessageBox box;
    box.setWindowTitle(QStringLiteral("Sidrella di astronomia"));
    box.setText(QStringLiteral("Benvenuti"));
    QObject::connect(&box, &QDialog::finished, &finestre[0], [&finestre] { finestre[0].showMaximized(); });
    box.show();
    return QApplication::exec();
}
