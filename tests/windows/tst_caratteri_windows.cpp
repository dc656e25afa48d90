// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

// On Windows the design's faces are the system's where it has them, and the carried stand-ins where it has
// not. Run on Windows' own platform (under Wine, whose fonts are the Linux side's, the stand-ins).
#include "toolkit/caratteri.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QtTest>

class TestCaratteriWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { caratteri::registra(); }

    void faccia_usata_data() {
        QTest::addColumn<QString>("progetto");
        QTest::addColumn<QString>("sostituto");
        QTest::newRow("sans") << "MS Sans Serif"
                              << "Liberation Sans";
        QTest::newRow("serif") << "Times New Roman"
                               << "Liberation Serif";
        QTest::newRow("solo portata") << "Nimrod"
                                      << "C059";
    }

    void faccia_usata() {
        QFETCH(QString, progetto);
        QFETCH(QString, sostituto);
        const bool nel_sistema = QFontDatabase::families().contains(progetto, Qt::CaseInsensitive);
        const QString usata = nel_sistema ? progetto : sostituto;
        const std::string faccia = progetto.toStdString();
        QCOMPARE(caratteri::famiglia(faccia), usata);
        QCOMPARE(QFontInfo(caratteri::crea({.faccia = faccia, .punti = 8})).family(), usata);
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    TestCaratteriWindows prove;
    return QTest::qExec(&prove, argc, argv);
}

#include "tst_caratteri_windows.moc"
