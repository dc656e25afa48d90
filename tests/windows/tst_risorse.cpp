// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program says when the system lacks a design font or Qt's Italian strings: each missing one is
// named once on standard error, and nothing is said when all are there. Each case starts this program
// again as a child that only prepares the application, under a fontconfig setup that hides families or
// next to a qt.conf whose translations folder is empty.
#include "app/applicazione.h"
#include "app/uscita.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const char* const solo_preparazione = "SIDRELLA_SOLO_PREPARAZIONE";

// The system's fontconfig setup, less the given families.
QByteArray fontconfig_senza(const QStringList& famiglie) {
    QByteArray xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                     "<fontconfig>\n  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
                     "  <selectfont><rejectfont>\n";
    for (const QString& f : famiglie)
        xml +=
            "    <pattern><patelt name=\"family\"><string>" + f.toUtf8() + "</string></patelt></pattern>\n";
    return xml + "  </rejectfont></selectfont>\n</fontconfig>\n";
}

bool scrivi(const QString& percorso, const QByteArray& dati) {
    QFile f(percorso);
    return f.open(QIODevice::WriteOnly) && f.write(dati) == dati.size();
}

} // namespace

class TestRisorse : public QObject {
    Q_OBJECT

private slots:
    void mancanze_data() {
        QTest::addColumn<QStringList>("famiglie_nascoste");
        QTest::addColumn<bool>("senza_traduzioni");
        QTest::addColumn<QStringList>("nominati"); // each on standard error exactly once

        const QString traduzione = QStringLiteral("qtbase_it.qm");
        QTest::newRow("tutto installato") << QStringList{} << false << QStringList{};
        QTest::newRow("senza C059") << QStringList{"C059"} << false << QStringList{"\"C059\""};
        QTest::newRow("senza Liberation") << QStringList{"Liberation Sans", "Liberation Serif"} << false
                                          << QStringList{"\"Liberation Sans\"", "\"Liberation Serif\""};
        QTest::newRow("senza traduzioni") << QStringList{} << true << QStringList{traduzione};
        QTest::newRow("senza niente")
            << QStringList{"Liberation Sans", "Liberation Serif", "C059"} << true
            << QStringList{"\"Liberation Sans\"", "\"Liberation Serif\"", "\"C059\"", traduzione};
    }

    void mancanze() {
        QFETCH(QStringList, famiglie_nascoste);
        QFETCH(bool, senza_traduzioni);
        QFETCH(QStringList, nominati);
        // A program built with its own copies finds everything whatever the system lacks.
        if (QDir(QStringLiteral(":/fonts")).exists()) {
            nominati.clear();
            senza_traduzioni = false;
        }

        QTemporaryDir cartella;
        QVERIFY(cartella.isValid());
        QString programma = QCoreApplication::applicationFilePath();
        if (senza_traduzioni) {
            // Qt reads a qt.conf next to the program: this copy finds Qt where it is, but an empty
            // translations folder.
            const QString copia = cartella.filePath(QStringLiteral("tst_risorse"));
            QVERIFY(QFile::copy(programma, copia));
            QVERIFY(QDir(cartella.path()).mkdir(QStringLiteral("vuota")));
            const QString qt_conf = QStringLiteral("[Paths]\nPrefix=%1\nPlugins=%2\nTranslations=%3\n")
                                        .arg(QLibraryInfo::path(QLibraryInfo::PrefixPath),
                                             QLibraryInfo::path(QLibraryInfo::PluginsPath),
                                             cartella.filePath(QStringLiteral("vuota")));
            QVERIFY(scrivi(cartella.filePath(QStringLiteral("qt.conf")), qt_conf.toUtf8()));
            programma = copia;
        }
        QVERIFY(scrivi(cartella.filePath(QStringLiteral("fonts.conf")), fontconfig_senza(famiglie_nascoste)));

        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(solo_preparazione), QStringLiteral("1"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("FONTCONFIG_FILE"), cartella.filePath(QStringLiteral("fonts.conf")));
        p.setProcessEnvironment(env);
        p.start(programma, {});
        QVERIFY(p.waitForFinished(60000));
        const QString errori = QString::fromLocal8Bit(p.readAllStandardError());
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, qPrintable(errori));

        const QStringList righe = errori.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY2(righe.filter(QStringLiteral("sidrella:")).size() == nominati.size(), qPrintable(errori));
        for (const QString& nome : nominati)
            QVERIFY2(errori.count(nome) == 1, qPrintable(nome + QStringLiteral(" in: ") + errori));
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(solo_preparazione)) {
        prepara_applicazione(app);
        return uscita(0);
    }
    TestRisorse test;
    return uscita(QTest::qExec(&test, argc, argv));
}

#include "tst_risorse.moc"
