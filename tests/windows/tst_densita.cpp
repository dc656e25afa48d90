// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

// The design checks (every window's geometry, fonts, overlaps and whole texts; the pictures) at the screen
// densities our users have, each in a process of its own since Qt fixes the density at start-up.
#include <QProcess>
#include <QtTest>

class TestDensita : public QObject {
    Q_OBJECT

private slots:
    void alla_densita_data() {
        QTest::addColumn<QString>("variabile");
        QTest::addColumn<QString>("valore");
        QTest::addColumn<QString>("densita"); // what the test program must report
        for (const char* dpi : {"96", "120", "144", "192"})
            QTest::newRow(qPrintable(QStringLiteral("%1 dpi").arg(dpi))) << "QT_FONT_DPI" << dpi << dpi;
        // The same densities reached by Qt's scale factor, as a desktop set to 125 %, 150 % or 200 % gives.
        QTest::newRow("scala 1.25") << "QT_SCALE_FACTOR"
                                    << "1.25"
                                    << "120";
        QTest::newRow("scala 1.5") << "QT_SCALE_FACTOR"
                                   << "1.5"
                                   << "144";
        QTest::newRow("scala 2") << "QT_SCALE_FACTOR"
                                 << "2"
                                 << "192";
    }

    void alla_densita() {
        QFETCH(QString, variabile);
        QFETCH(QString, valore);
        QFETCH(QString, densita);
        for (const char* programma : {TST_PROGETTO, TST_IMMAGINI}) {
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            env.insert(QStringLiteral("QT_FONT_DPI"), QStringLiteral("96"));
            env.insert(variabile, valore);
            p.setProcessEnvironment(env);
            p.setProcessChannelMode(QProcess::MergedChannels);
            p.start(QString::fromLocal8Bit(programma), {});
            const bool finito = p.waitForFinished(120000);
            QVERIFY2(finito, qPrintable(QStringLiteral("%1: %2 (state %3, error %4, exit %5)")
                                            .arg(QString::fromLocal8Bit(programma), p.errorString())
                                            .arg(p.state())
                                            .arg(p.error())
                                            .arg(p.exitCode())));
            const QString uscita = QString::fromLocal8Bit(p.readAll());
            if (QByteArray(programma) == TST_PROGETTO)
                QVERIFY2(uscita.contains(QStringLiteral("density %1 dpi").arg(densita)),
                         qPrintable(uscita.left(2000)));
            QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
                     qPrintable(uscita.right(4000)));
        }
    }
};

QTEST_GUILESS_MAIN(TestDensita)
#include "tst_densita.moc"
