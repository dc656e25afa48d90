#include "avvio.h"
#include "programma.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Sets up the application and the run, shows the first window, then enters the event loop
    // unless start-up has already ended the run.
    prepara_applicazione(app);

    Programma programma([](int stato) { QCoreApplication::exit(stato); });
    programma.avvia();
    if (const auto stato = programma.stato_uscita())
        return *stato;
    return QApplication::exec();
}
