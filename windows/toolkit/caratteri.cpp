// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/caratteri.h"

#include "toolkit/testo.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFontDatabase>
#include <QFontInfo>
#include <QResource>

#include <array>
#include <cstdio>
#include <utility>

namespace caratteri {

namespace {

// Metric-compatible faces, so that text wraps the same on every machine.
// "Nimrod", a sturdy newspaper serif, has no free twin: C059 (a Century Schoolbook) comes closest.
constexpr std::array<std::pair<std::string_view, const char*>, 3> sostituti = {{
    {"MS Sans Serif", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Nimrod", "C059"},
}};

// Windows has the design's own faces ("MS Sans Serif", "Times New Roman"): where the system has one, it is
// used, and its stand-in only where it has not. Elsewhere the stand-ins are always used, so that a Linux
// desktop wraps the texts as the package's fonts do, whatever else is installed.
#ifdef Q_OS_WIN
constexpr bool facce_di_windows = true;
#else
constexpr bool facce_di_windows = false;
#endif
std::array<bool, sostituti.size()> di_sistema{}; // filled by controlla()

// Reports each family the windows name that is neither the program's nor the system's.
void controlla() {
    if constexpr (facce_di_windows) {
        const QStringList famiglie = QFontDatabase::families();
        for (std::size_t i = 0; i < sostituti.size(); ++i)
            di_sistema[i] = famiglie.contains(qtesto(sostituti[i].first), Qt::CaseInsensitive);
    }
    // Another family would wrap and cut the designed texts differently: say so, once per family, rather
    // than let the font matcher stand in for it unnoticed.
    for (std::size_t i = 0; i < sostituti.size(); ++i) {
        if (di_sistema[i])
            continue;
        const QString voluta = QString::fromLatin1(sostituti[i].second);
        const QString trovata = QFontInfo(QFont(voluta)).family().section(QStringLiteral(" ["), 0, 0);
        if (trovata.compare(voluta, Qt::CaseInsensitive) != 0)
            std::fprintf(stderr,
                         "sidrella: the font family \"%s\" is not installed; \"%s\" takes its place and the "
                         "windows' texts may not fit as designed\n",
                         qPrintable(voluta), qPrintable(trovata));
    }
}

} // namespace

void registra() {
    // A build for systems without the font packages carries the faces, stored uncompressed in the
    // program: registered straight from there, they are read in place (only the pages a glyph needs).
    QDirIterator it(QStringLiteral(":/fonts"));
    while (it.hasNext()) {
        const QResource file(it.next());
        const auto dati = QByteArray::fromRawData(reinterpret_cast<const char*>(file.data()), file.size());
        QFontDatabase::addApplicationFontFromData(dati);
    }
    quando_pronte(qApp, &controlla);
}

QString famiglia(std::string_view faccia) {
    for (std::size_t i = 0; i < sostituti.size(); ++i)
        if (sostituti[i].first == faccia)
            return di_sistema[i] ? qtesto(faccia) : QString::fromLatin1(sostituti[i].second);
    return qtesto(faccia);
}

QFont crea(const carattere_progetto& c) {
    QFont f(famiglia(c.faccia));
    f.setPointSizeF(c.punti);
    f.setBold(c.grassetto);
    f.setItalic(c.corsivo);
    f.setUnderline(c.sottolineato);
    return f;
}

} // namespace caratteri
