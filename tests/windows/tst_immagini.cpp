// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

// The two pictures built into the program match their description, and the windows' icon is drawn from
// the picture of the right size.
#include "aiuto.h"

#include "controls/casella_immagine.h"
#include "forms/domanda.h"

#include <QImageReader>
#include <QtTest>

namespace {

bool scuro(const QImage& i, int x, int y) {
    return qGray(i.pixel(x, y)) < 128;
}

} // namespace

class TestImmagini : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepara_test(); }

    void falce_di_luna() {
        QImageReader lettore(QStringLiteral(":/immagini/luna.jpg"));
        QCOMPARE(lettore.format(), QByteArray("jpeg"));
        const QImage luna = lettore.read();
        QCOMPARE(luna.size(), QSize(200, 200));
        // A baseline JFIF file: its frame header (SOF0) says 8 bits, 200 x 200, three components.
        QFile file(QStringLiteral(":/immagini/luna.jpg"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray dati = file.readAll();
        QCOMPARE(dati.mid(6, 5), QByteArray("JFIF\0", 5));
        const qsizetype sof = dati.indexOf(QByteArray("\xFF\xC0", 2));
        QVERIFY(sof > 0);
        QCOMPARE(dati.indexOf(QByteArray("\xFF\xC2", 2)), qsizetype(-1)); // not progressive
        QCOMPARE(quint8(dati[sof + 4]), quint8(8));
        QCOMPARE(quint8(dati[sof + 9]), quint8(3));

        QRect scuri;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                if (scuro(luna, x, y))
                    scuri |= QRect(x, y, 1, 1);
        QVERIFY(QRect(72, 35, 23, 83).contains(scuri));
        QVERIFY(scuri.width() > 15 && scuri.height() > 70);

        // About 11 pixels thick at mid-height, a single run of dark pixels.
        int spessore = 0;
        int tratti = 0;
        for (int x = 0; x < 200; ++x) {
            spessore += scuro(luna, x, 76);
            tratti += scuro(luna, x, 76) && (x == 0 || !scuro(luna, x - 1, 76));
        }
        QVERIFY2(spessore >= 9 && spessore <= 13, qPrintable(QString::number(spessore)));
        QCOMPARE(tratti, 1);

        // Convex side right, horns pointing left: the horns lie left of the middle of the arc.
        const auto primo_scuro = [&](int y) {
            for (int x = 0; x < 200; ++x)
                if (scuro(luna, x, y))
                    return x;
            return -1;
        };
        QVERIFY(primo_scuro(40) < primo_scuro(76));
        QVERIFY(primo_scuro(112) < primo_scuro(76));
        QVERIFY(qGray(luna.pixel(150, 150)) > 240 && qGray(luna.pixel(5, 190)) > 240);
    }

    void sfondo_del_nome() {
        QImageReader lettore(QStringLiteral(":/immagini/sfondo.bmp"));
        QCOMPARE(lettore.format(), QByteArray("bmp"));
        const QImage sfondo = lettore.read();
        QCOMPARE(sfondo.size(), QSize(640, 480));
        QCOMPARE(sfondo.format(), QImage::Format_Indexed8);
        QVERIFY(sfondo.colorCount() <= 256);
        // Light greys only, a pale ground in the corners, relief (light and shade) in the emblem.
        int minimo = 255;
        int massimo = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                const QRgb p = sfondo.pixel(x, y);
                QVERIFY(qAbs(qRed(p) - qBlue(p)) < 4 && qAbs(qRed(p) - qGreen(p)) < 4);
                minimo = std::min(minimo, qGray(p));
                massimo = std::max(massimo, qGray(p));
            }
        QVERIFY(minimo >= 150);
        QVERIFY(massimo - minimo >= 40);
        const int angolo = qGray(sfondo.pixel(2, 2));
        QVERIFY(angolo > 200 && angolo < 250);
    }

    void la_luna_in_Picture1() {
        Partita partita;
        partita.avvia();
        partita.vai_a(15);
        CasellaImmagine* casella = partita.programma.domanda(13).Picture1();
        const QImage vista = casella->grab().toImage();
        const QImage luna(QStringLiteral(":/immagini/luna.jpg"));
        // Picture pixels on this screen: 1 at 96 dpi, more on denser screens and scale factors.
        const qreal scala = casella->logicalDpiX() / 96.0 * vista.devicePixelRatio();
        const QPoint dentro =
            (QPointF(casella->contentsRect().topLeft()) * vista.devicePixelRatio()).toPoint();
        const QRect interno(dentro, casella->contentsRect().size() * vista.devicePixelRatio());
        // The whole crescent in view...
        const QRectF falce(QPointF(72, 35) * scala, QSizeF(23, 83) * scala);
        QVERIFY(QRectF(interno).contains(falce.translated(dentro)));
        // ...at its own size from the inner top-left corner, each screen pixel one of the picture's own
        // pixels where it falls, never a blend of them.
        for (int dy = 0; dy < interno.height(); ++dy)
            for (int dx = 0; dx < interno.width(); ++dx) {
                const QColor visto = vista.pixelColor(dentro + QPoint(dx, dy));
                const int sx = int((dx + 0.5) / scala);
                const int sy = int((dy + 0.5) / scala);
                bool trovato = false;
                for (int j = std::max(0, sy - 1); j <= std::min(199, sy + 1) && !trovato; ++j)
                    for (int i = std::max(0, sx - 1); i <= std::min(199, sx + 1) && !trovato; ++i)
                        trovato = luna.pixelColor(i, j) == visto;
                QVERIFY2(trovato, qPrintable(QStringLiteral("%1,%2").arg(dx).arg(dy)));
            }
        qInfo() << "picture pixels drawn" << scala << "screen pixels wide";
        if (scala == 1)
            QCOMPARE(casella->contentsRect().size(), QSize(125, 157));
    }

    // The windows' icon at the sizes windows and window managers ask for, at the screen's density: the
    // picture drawn for that size where there is one, never a smaller one scaled up.
    void icona_data() {
        QTest::addColumn<int>("lato");
        QTest::addColumn<qreal>("rapporto");
        QTest::addColumn<int>("atteso");  // the side, in the screen's pixels
        QTest::addColumn<int>("disegno"); // the picture it is, or 0 where one is scaled down to it
        QTest::newRow("16") << 16 << 1.0 << 16 << 16;
        QTest::newRow("48") << 48 << 1.0 << 48 << 48;
        QTest::newRow("32 at 2x") << 32 << 2.0 << 64 << 64;
        QTest::newRow("16 at 1.5x") << 16 << 1.5 << 24 << 24;
        QTest::newRow("64 at 2x") << 64 << 2.0 << 128 << 128;
        QTest::newRow("10, the page's title bar") << 10 << 1.0 << 10 << 0;
        QTest::newRow("20") << 20 << 1.0 << 20 << 0;
        QTest::newRow("256, bigger than any") << 256 << 1.0 << 128 << 128;
    }

    void icona() {
        QFETCH(int, lato);
        QFETCH(qreal, rapporto);
        QFETCH(int, atteso);
        QFETCH(int, disegno);
        const QIcon icona = QApplication::windowIcon();
        QCOMPARE(icona.availableSizes().size(), 6);
        const QPixmap p = icona.pixmap(QSize(lato, lato), rapporto);
        QCOMPARE(p.size(), QSize(atteso, atteso));
        if (disegno != 0) {
            const QImage originale(QStringLiteral(":/icone/org.sidrella.Sidrella-%1.png").arg(disegno));
            QImage disegnata = p.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            disegnata.setDevicePixelRatio(1);
            QCOMPARE(disegnata, originale.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
        // Greyed where a window draws it disabled.
        QVERIFY(icona.pixmap(QSize(lato, lato), rapporto, QIcon::Disabled).toImage() != p.toImage());
    }
};

int main(int argc, char* argv[]) {
    return esegui_prove<TestImmagini>(argc, argv);
}

#include "tst_immagini.moc"
