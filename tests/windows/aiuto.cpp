#include "aiuto.h"

#include <avvio.h>
#include <dati_personali.h>
#include <domanda.h>
#include <finestra.h>
#include <inizio.h>
#include <pulsante_comando.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

void rispondi_al_box(QMessageBox::StandardButton pulsante, BoxVisto* visto) {
    auto* attesa = new QTimer;
    attesa->setInterval(5);
    QObject::connect(attesa, &QTimer::timeout, attesa, [attesa, pulsante, visto] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        attesa->stop();
        attesa->deleteLater();
        if (visto != nullptr) {
            visto->titolo = box->windowTitle();
            visto->testo = box->text();
            visto->icona = box->icon();
            visto->pulsanti.clear();
            for (QAbstractButton* b : box->buttons())
                visto->pulsanti << b->text();
            ++visto->volte;
        }
        if (pulsante == QMessageBox::NoButton)
            box->close();
        else
            box->button(pulsante)->click();
    });
    attesa->start();
}

void Partita::avvia(BoxVisto* benvenuto) {
    rispondi_al_box(QMessageBox::Ok, benvenuto);
    programma.avvia();
}

void Partita::vai_a(int posizione) {
    if (posizione >= 2) {
        DatiPersonali& d = programma.dati_personali();
        d.nome()->setText(QStringLiteral("Mario"));
        d.cognome()->setText(QStringLiteral("Rossi"));
        QTest::mouseClick(d.inserimento_dati(), Qt::LeftButton);
    }
    if (posizione >= 3)
        QTest::mouseClick(programma.inizio().command1(), Qt::LeftButton);
    for (int n = 1; n <= 20 && n + 2 < posizione; ++n)
        QTest::mouseClick(programma.domanda(n).Command1(), Qt::LeftButton);
}

Finestra* finestra_di_nome(Programma& programma, const QString& nome) {
    for (Finestra* f : programma.finestre_create())
        if (f->objectName() == nome)
            return f;
    return nullptr;
}

QStringList finestre_visibili() {
    QStringList nomi;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            nomi << w->objectName();
    nomi.sort();
    return nomi;
}

void prepara_test() {
    prepara_applicazione(*qobject_cast<QApplication*>(QCoreApplication::instance()));
}

qint64 limite_ms(qint64 base) {
    bool ok = false;
    const double fattore = qEnvironmentVariable("SIDRELLA_RALLENTAMENTO").toDouble(&ok);
    return ok && fattore > 0 ? qRound64(base * fattore) : base;
}
