// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/registro_accessibile.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>

#include <cstdio>

namespace {

// The name under which Qt's bridge opens its connection to the accessibility bus. A connection opened
// here under the same name is the one the bridge then uses, so the bridge never opens a second one and a
// closed one left here silences it. (Were Qt ever to rename it, the bridge would open its own beside this
// one; registro_muto_x11 would tell.)
const QString connessione_del_ponte = QStringLiteral("a11y");

const QString servizio_bus = QStringLiteral("org.a11y.Bus");
const QString percorso_bus = QStringLiteral("/org/a11y/bus");
const QString servizio_registro = QStringLiteral("org.a11y.atspi.Registry");

QDBusMessage chiedi(const QDBusConnection& bus, const QString& servizio, const QString& percorso,
                    const QString& interfaccia, const QString& metodo, const QVariantList& argomenti,
                    int attesa_ms) {
    auto domanda = QDBusMessage::createMethodCall(servizio, percorso, interfaccia, metodo);
    domanda.setArguments(argomenti);
    return bus.call(domanda, QDBus::Block, attesa_ms);
}

bool risposta_valida(const QDBusMessage& risposta) {
    return risposta.type() == QDBusMessage::ReplyMessage && !risposta.arguments().isEmpty();
}

bool ha_proprietario(const QDBusConnection& bus, const QString& nome, int attesa_ms) {
    const auto risposta =
        chiedi(bus, QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
               QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"), {nome}, attesa_ms);
    return risposta_valida(risposta) && risposta.arguments().constFirst().toBool();
}

// Would Qt's bridge turn itself on? As Qt 6.4 decides it: on X11 whenever the accessibility bus is
// announced (the bus launcher always announces it on the root window), elsewhere when forced or when the
// desktop says a screen reader or other assistive technology is on.
bool ponte_acceso(const QDBusConnection& sessione, const QString& piattaforma, int attesa_ms) {
    if (qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON") || piattaforma == QLatin1String("xcb"))
        return true;
    const auto risposta =
        chiedi(sessione, servizio_bus, percorso_bus, QStringLiteral("org.freedesktop.DBus.Properties"),
               QStringLiteral("GetAll"), {QStringLiteral("org.a11y.Status")}, attesa_ms);
    if (!risposta_valida(risposta))
        return false;
    const auto stato = qdbus_cast<QVariantMap>(risposta.arguments().constFirst());
    return stato.value(QStringLiteral("IsEnabled")).toBool() ||
           stato.value(QStringLiteral("ScreenReaderEnabled")).toBool();
}

QString indirizzo_bus(const QDBusConnection& sessione, int attesa_ms) {
    const auto risposta = chiedi(sessione, servizio_bus, percorso_bus, servizio_bus,
                                 QStringLiteral("GetAddress"), {}, attesa_ms);
    if (!risposta_valida(risposta))
        return {};
    return risposta.arguments().constFirst().toString();
}

} // namespace

Registro sonda_registro(std::chrono::milliseconds attesa, const QString& piattaforma) {
    const int attesa_ms = static_cast<int>(attesa.count());
    // Where Qt's bridge looks for the bus: an address given in the environment overrides the session's.
    QString indirizzo = qEnvironmentVariable("AT_SPI_BUS_ADDRESS");
    if (indirizzo.isEmpty()) {
        const auto sessione = QDBusConnection::sessionBus();
        if (!sessione.isConnected() || !ha_proprietario(sessione, servizio_bus, attesa_ms))
            return Registro::nessuno;
        if (!ponte_acceso(sessione, piattaforma, attesa_ms))
            return Registro::nessuno;
        indirizzo = indirizzo_bus(sessione, attesa_ms);
        if (indirizzo.isEmpty())
            return Registro::nessuno;
    }

    auto bus = QDBusConnection::connectToBus(indirizzo, connessione_del_ponte);
    if (!bus.isConnected())
        return Registro::nessuno; // the bridge meets the same closed bus and gives up at once
    // A registry not running yet is started by the bus when the bridge first calls it; only one that runs
    // and does not answer is a danger.
    if (!ha_proprietario(bus, servizio_registro, attesa_ms))
        return Registro::risponde;
    const auto eco =
        chiedi(bus, servizio_registro, QStringLiteral("/org/a11y/atspi/registry"),
               QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"), {}, attesa_ms);
    // Any answer, even an error, means a registry that runs; only silence is a hang.
    const auto errore = eco.errorName();
    if (eco.type() != QDBusMessage::ErrorMessage ||
        (errore != QLatin1String("org.freedesktop.DBus.Error.NoReply") &&
         errore != QLatin1String("org.freedesktop.DBus.Error.Timeout")))
        return Registro::risponde;

    // An address that cannot be reached, under the bridge's name: every call of the bridge fails at once.
    QDBusConnection::disconnectFromBus(connessione_del_ponte);
    QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/sidrella"), connessione_del_ponte);
    std::fprintf(stderr,
                 "sidrella: the screen-reader registry gave no answer in %d ms (%s); going on without "
                 "a screen reader\n",
                 attesa_ms, qPrintable(errore));
    return Registro::muto;
}

std::future<Registro> avvia_sonda_registro(std::chrono::milliseconds attesa, const QString& piattaforma) {
    return std::async(std::launch::async, sonda_registro, attesa, piattaforma);
}
