// Renders every window of a run and both message boxes to PNG files, as a user at 96 dpi sees them
// restored to their designed size. Usage: fotografie FOLDER
#include <avvio.h>
#include <dati_personali.h>
#include <domanda.h>
#include <finestra.h>
#include <inizio.h>
#include <programma.h>
#include <pulsante_comando.h>
#include <pulsante_opzione.h>
#include <risultato.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

namespace {

QDir cartella;

bool salva(QWidget* w, const QString& nome) {
    const QString file = cartella.filePath(nome + QStringLiteral(".png"));
    const bool ok = w->grab().save(file);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(file));
    return ok;
}

// Photographs the next message box, then closes it with its first button.
void fotografa_il_box(const QString& nome) {
    auto* attesa = new QTimer;
    attesa->setInterval(10);
    QObject::connect(attesa, &QTimer::timeout, attesa, [attesa, nome] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        attesa->stop();
        attesa->deleteLater();
        salva(box, nome);
        box->buttons().first()->click();
    });
    attesa->start();
}

void fotografa(Finestra& f) {
    f.showNormal();
    f.resize(f.client_progettato());
    salva(&f, f.objectName());
}

void clic(QAbstractButton* b) {
    b->click();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: fotografie FOLDER\n");
        return 2;
    }
    prepara_applicazione(app);
    cartella = QDir(QString::fromLocal8Bit(argv[1]));
    cartella.mkpath(QStringLiteral("."));

    Programma programma([](int) {});
    fotografa_il_box(QStringLiteral("box_benvenuto"));
    programma.avvia();
    DatiPersonali& d = programma.dati_personali();
    fotografa(d);
    d.nome()->setText(QStringLiteral("Mario"));
    fotografa_il_box(QStringLiteral("box_dati_scorretti"));
    clic(d.inserimento_dati());
    d.cognome()->setText(QStringLiteral("Rossi"));
    clic(d.inserimento_dati());
    fotografa(programma.inizio());
    clic(programma.inizio().command1());
    for (int n = 1; n <= 20; ++n) {
        Domanda& q = programma.domanda(n);
        // Every other question answered, to show both the open and the answered look.
        if (n % 2 == 0)
            clic(q.findChild<PulsanteOpzione*>(QString::fromLatin1(quiz::domanda(n)->giusta.data(), 7)));
        fotografa(q);
        clic(q.Command1());
    }
    fotografa(programma.risultato());
    return 0;
}
