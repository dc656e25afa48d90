#include "avvio.h"

#include "caratteri.h"
#include "finestra.h"
#include "tasti_tenuti.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QLocale>
#include <QTranslator>

namespace {

// Each of the program's windows is a window to assistive technology, named by its caption.
QAccessibleInterface* accessibile_finestra(const QString&, QObject* oggetto) {
    auto* f = qobject_cast<Finestra*>(oggetto);
    return f != nullptr ? new QAccessibleWidget(f, QAccessible::Window) : nullptr;
}

} // namespace

void prepara_applicazione(QApplication& app) {
    app.setApplicationName(QStringLiteral("sidrella"));
    // Only "Uscita", "Fine" and a frame close end the program; stepping between windows never does.
    app.setQuitOnLastWindowClosed(false);

    QAccessible::installFactory(accessibile_finestra);
    app.installEventFilter(new TastiTenuti(&app));
    caratteri::registra();
    app.setFont(caratteri::crea(caratteri::predefinito));

    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    auto* traduzione = new QTranslator(&app);
    if (traduzione->load(QStringLiteral(":/i18n/qtbase_it.qm")))
        QApplication::installTranslator(traduzione);
}
