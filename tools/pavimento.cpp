// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for the start-up benchmark: a bare Qt Widgets program that shows one message box with the
// program's title, nothing more.
#include <QApplication>
#include <QMessageBox>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMessageBox box;
    box.setWindowTitle(QStringLiteral("Sidrella di astronomia"));
    box.setText(QStringLiteral("Benvenuti"));
    box.exec();
    return 0;
}
