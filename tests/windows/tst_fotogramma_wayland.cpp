// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

// Through Qt's Wayland plugin up to 6.4.2, no window is hidden while the compositor's answer to its last
// frame is still to come: that is when the plugin can abort the program. Each case starts this program
// again as a child that shows and hides windows right after they draw, with libwayland's own trace of
// what goes to and comes from the compositor (WAYLAND_DEBUG), and reads the trace.
#include "aiuto.h"

#include "app/applicazione.h"

#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QVersionNumber>
#include <QWidget>
#include <QtTest>

namespace {

const char* const figlio = "SIDRELLA_NASCONDI_DOPO_IL_DISEGNO";
constexpr int finestre = 5;

// The child: windows hidden as soon as they have drawn a frame of their own, whose answer cannot have
// come yet (the frame has not even left the program).
int nascondi_dopo_il_disegno(int argc, char* argv[]) {
    QApplication app(argc, argv);
    prepara_applicazione(app);
    for (int i = 0; i < finestre; ++i) {
        QWidget w;
        w.resize(300, 200);
        w.show();
        if (!QTest::qWaitForWindowExposed(&w))
            return uscita(2);
        QTest::qWait(100); // the frames of its first showing are answered
        w.repaint();
        w.hide();
    }
    return uscita(0);
}

// What the trace tells of the surfaces: how many were destroyed after asking for a frame, and which of
// them were destroyed with the answer still to come.
struct Resoconto {
    int distrutte_dopo_un_fotogramma = 0;
    QStringList senza_risposta;
};

// libwayland 1.22 and later name an object interface#id where older ones wrote interface@id, and put the
// name of the event queue, in braces, after the time.
Resoconto leggi_traccia(const QString& traccia) {
    static const QRegularExpression richiesta_fotogramma(QStringLiteral(
        R"(^\[\s*[\d.]+\]\s+(?:\{[^}]*\}\s+)?-> wl_surface[@#](\d+)\.frame\(new id wl_callback[@#](\d+)\))"));
    static const QRegularExpression risposta(
        QStringLiteral(R"(^\[\s*[\d.]+\]\s+(?:\{[^}]*\}\s+)?wl_callback[@#](\d+)\.done\()"));
    static const QRegularExpression distruzione(
        QStringLiteral(R"(^\[\s*[\d.]+\]\s+(?:\{[^}]*\}\s+)?-> wl_surface[@#](\d+)\.destroy\(\))"));
    Resoconto r;
    QHash<QString, QString> in_attesa; // surface -> its frame callback not answered yet
    QSet<QString> con_fotogramma;      // surfaces that asked for a frame
    for (const QString& riga : traccia.split(QLatin1Char('\n'))) {
        if (const auto m = richiesta_fotogramma.match(riga); m.hasMatch()) {
            in_attesa.insert(m.captured(1), m.captured(2));
            con_fotogramma.insert(m.captured(1));
        } else if (const auto m = risposta.match(riga); m.hasMatch()) {
            in_attesa.remove(in_attesa.key(m.captured(1)));
        } else if (const auto m = distruzione.match(riga); m.hasMatch()) {
            const QString superficie = m.captured(1);
            if (con_fotogramma.remove(superficie))
                ++r.distrutte_dopo_un_fotogramma;
            if (in_attesa.contains(superficie))
                r.senza_risposta << riga;
            in_attesa.remove(superficie); // the id may be given to a new surface
        }
    }
    return r;
}

} // namespace

class TestFotogrammaWayland : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            QSKIP("only through Qt's Wayland plugin");
        if (QVersionNumber::fromString(QString::fromLatin1(qVersion())) >= QVersionNumber(6, 4, 3))
            QSKIP("Qt's Wayland plugin from 6.4.3 on hides windows safely by itself");
    }

    void nessuna_finestra_nascosta_prima_della_risposta() {
        QProcess p;
        auto ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QString::fromLatin1(figlio), QStringLiteral("1"));
        ambiente.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
        // A loaded machine must not pass for a compositor that does not answer.
        ambiente.insert(QStringLiteral("QT_WAYLAND_FRAME_CALLBACK_TIMEOUT"),
                        QString::number(limite_ms(5000)));
        p.setProcessEnvironment(ambiente);
        p.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(p.waitForFinished(static_cast<int>(limite_ms(60000))));
        const QString traccia = QString::fromLocal8Bit(p.readAllStandardError());
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
                 qPrintable(traccia.right(2000)));

        const Resoconto r = leggi_traccia(traccia);
        QVERIFY2(r.distrutte_dopo_un_fotogramma >= finestre, qPrintable(traccia.right(2000)));
        QVERIFY2(r.senza_risposta.isEmpty(), qPrintable(r.senza_risposta.join(QLatin1Char('\n'))));
    }
};

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsSet(figlio))
        return nascondi_dopo_il_disegno(argc, argv);
    return esegui_prove<TestFotogrammaWayland>(argc, argv);
}

#include "tst_fotogramma_wayland.moc"
