// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for the benchmarks: a bare Qt Widgets program that shows one message box with the program's
// title and then, on its own, what any run goes on to: a maximized window, and half a second later another
// in its place, which stays until the program is ended.
#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QMessageBox>
#include <QResource>
#include <QTimer>

#include <array>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Where the system has no fonts (the page), the one face any text needs, carried as the program
    // carries the face of its first window, and registered as it is, in place.
    if (const QResource faccia(QStringLiteral(":/fonts/LiberationSans-Regular.ttf")); faccia.isValid())
        QFontDatabase::addApplicationFontFromData(
            QByteArray::fromRawData(reinterpret_cast<const char*>(faccia.data()), faccia.size()));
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
