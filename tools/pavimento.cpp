// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for the benchmarks: a bare Qt Widgets program that shows one message box with the program's
// title and then, on its own, what any run goes on to: a maximized window, and half a second later another
// in its place, which stays until the program is ended.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <array>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    std::array<QLabel, 2> finestre;
    for (std::size_t i = 0; i < finestre.size(); ++i) {
        finestre[i].setWindowTitle(QStringLiteral("Finestra %1").arg(i + 1));
        finestre[i].setText(finestre[i].windowTitle());
    }
    QMessageBox box;
    box.setWindowTitle(QStringLiteral("Sidrella di astronomia"));
    box.setText(QStringLiteral("Benvenuti"));
    QObject::connect(&box, &QDialog::finished, &finestre[0], [&finestre] {
        finestre[0].showMaximized();
        QTimer::singleShot(500, &finestre[1], [&finestre] {
            finestre[1].showMaximized();
            finestre[0].hide();
        });
    });
    box.show();
    QTimer::singleShot(500, &box, &QDialog::accept);
    return QApplication::exec();
}
