// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/traduzione_qt.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>

// Prefers the catalogue built into the program's resources, falling back to Qt's system
// translations folder.
void carica_traduzione_qt(QCoreApplication& app) {
    const QString nome = QStringLiteral("qtbase_it");
    const QString copia = QStringLiteral(":/i18n");
    // The system folder is chosen whenever the resource file is missing, even if it lacks the
    // catalogue too; that failure is reported below.
    const QString cartella = QFileInfo::exists(copia + QLatin1Char('/') + nome + QStringLiteral(".qm"))
                                 ? copia
                                 : QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* traduzione = new QTranslator(&app);
    if (traduzione->load(nome, cartella)) {
        QCoreApplication::installTranslator(traduzione);
        return;
    }
    // A translator that failed to load is never installed, so it is freed here.
    delete traduzione;
    std::fprintf(stderr,
                 "sidrella: Qt's Italian strings (%s.qm) cannot be loaded from %s; Qt's buttons and menus "
                 "stay English\n",
                 qPrintable(nome), qPrintable(cartella));
}
