#include "avvio.h"

#include "caratteri.h"

#include <QApplication>
#include <QLocale>
#include <QTranslator>

void prepara_applicazione(QApplication& app) {
    app.setApplicationName(QStringLiteral("sidrella"));
    // Only "Uscita", "Fine" and a frame close end the program; stepping between windows never does.
    app.setQuitOnLastWindowClosed(false);

    caratteri::registra();
    app.setFont(caratteri::crea(caratteri::predefinito));

    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    auto* traduzione = new QTranslator(&app);
    if (traduzione->load(QStringLiteral(":/i18n/qtbase_it.qm")))
        QApplication::installTranslator(traduzione);
}
