// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/specchio_pagina.h"

#include "toolkit/schermo_qt_wasm.h"

#include <QAccessible>
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

namespace {

using emscripten::val;

const char* const id_radice = "sidrella-lettore";

QString id_di(QAccessibleInterface* i) {
    return QStringLiteral("sidrella-%1").arg(QAccessible::uniqueId(i));
}

QString attributo(const char* nome, const QString& valore) {
    return QStringLiteral(" %1=\"%2\"").arg(QLatin1String(nome), valore.toHtmlEscaped());
}

bool ha_risposte(QAccessibleInterface* gruppo) {
    for (int k = 0; k < gruppo->childCount(); ++k)
        if (QAccessibleInterface* c = gruppo->child(k); c && c->role() == QAccessible::RadioButton)
            return true;
    return false;
}

// The element that stands for one accessible interface and, inside it, for its children. Only what a
// screen reader reads of it: a role, a name, a description, the state, a text or a value.
void rispecchia(QAccessibleInterface* i, QString& html) {
    const QAccessible::State stato = i->state();
    if (stato.invisible)
        return;
    const QString nome = i->text(QAccessible::Name);
    const QString descrizione = i->text(QAccessible::Description);
    QString ruolo, contenuto;
    bool nominato = true; // named by aria-label; otherwise by its content
    switch (i->role()) {
    case QAccessible::AlertMessage:
        ruolo = QStringLiteral("alertdialog");
        break;
    case QAccessible::Dialog:
        ruolo = QStringLiteral("dialog");
        break;
    case QAccessible::Window:
        ruolo = QStringLiteral("region");
        break;
    case QAccessible::Grouping:
        ruolo = ha_risposte(i) ? QStringLiteral("radiogroup") : QStringLiteral("group");
        break;
    case QAccessible::StaticText:
        contenuto = nome;
        nominato = false;
        break;
    case QAccessible::Button:
        ruolo = QStringLiteral("button");
        break;
    case QAccessible::RadioButton:
        ruolo = QStringLiteral("radio");
        break;
    case QAccessible::CheckBox:
        ruolo = QStringLiteral("checkbox");
        break;
    case QAccessible::EditableText:
        ruolo = QStringLiteral("textbox");
        contenuto = i->text(QAccessible::Value);
        break;
    case QAccessible::Graphic:
        ruolo = QStringLiteral("img");
        break;
    default:
        break;
    }
    html += QStringLiteral("<div") + attributo("id", id_di(i)) +
            attributo("data-qt", QString::number(QAccessible::uniqueId(i)));
    if (!ruolo.isEmpty())
        html += attributo("role", ruolo);
    if (nominato && !nome.isEmpty())
        html += attributo("aria-label", nome);
    if (!descrizione.isEmpty() && descrizione != nome)
        html += attributo("aria-description", descrizione);
    if (stato.checkable)
        html += attributo("aria-checked", stato.checked ? QStringLiteral("true") : QStringLiteral("false"));
    if (stato.disabled)
        html += attributo("aria-disabled", QStringLiteral("true"));
    if (stato.modal || i->role() == QAccessible::AlertMessage)
        html += attributo("aria-modal", QStringLiteral("true"));
    html += QLatin1Char('>') + contenuto.toHtmlEscaped();
    for (int k = 0; k < i->childCount(); ++k)
        if (QAccessibleInterface* figlio = i->child(k))
            rispecchia(figlio, html);
    html += QStringLiteral("</div>");
}

val radice() {
    val documento = val::global("document");
    val r = documento.call<val>("getElementById", std::string(id_radice));
    if (!r.isNull())
        return r;
    // Visually hidden by the page's style, as page elements that only a screen reader is meant to read are.
    r = documento.call<val>("createElement", std::string("div"));
    r.set("id", std::string(id_radice));
    r.call<void>("setAttribute", std::string("lang"), std::string("it"));
    r.call<void>("addEventListener", std::string("click"), val::module_property("sidrella_lettore_preme"));
    documento["body"].call<void>("appendChild", r);
    return r;
}

// Qt's own mirror waits behind a hidden "Enable Screen Reader" button in each window's part of the page;
// a screen reader would read it out and could press it. Hidden, it is neither.
void nascondi_il_pulsante_di_qt() {
    const val schermo = schermo_di_qt();
    if (schermo.isNull())
        return;
    const val pulsanti =
        schermo.call<val>("querySelectorAll", std::string("button.hidden-visually-read-by-screen-reader"));
    for (int k = 0; k < pulsanti["length"].as<int>(); ++k)
        pulsanti[k].set("hidden", true);
}

void aggiorna() {
    QString html;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !(w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip))
            if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w))
                rispecchia(i, html);
    static QString ultimo;
    if (html != ultimo) {
        radice().set("innerHTML", html.toStdString());
        ultimo = html;
    }
    nascondi_il_pulsante_di_qt();

    // The keyboard: Qt gives it now to a hidden text input of its own, now to the window's canvas, which
    // it hides from screen readers. The input names the control with the focus as its active descendant,
    // and takes the keyboard back whenever the canvas has it, so that the browser can tell a screen reader
    // where the focus is. Keys reach Qt from either.
    val tastiera = input_di_qt();
    if (tastiera.isUndefined())
        return;
    // The focus object of the window that has the keyboard, as Qt delivers keys to it.
    QObject* fuoco = QGuiApplication::focusObject();
    QAccessibleInterface* i = fuoco ? QAccessible::queryAccessibleInterface(fuoco) : nullptr;
    if (i != nullptr && !i->state().invisible)
        tastiera.call<void>("setAttribute", std::string("aria-activedescendant"), id_di(i).toStdString());
    else
        tastiera.call<void>("removeAttribute", std::string("aria-activedescendant"));
    if (QGuiApplication::focusWindow() != nullptr &&
        !val::global("document")["activeElement"].strictlyEquals(tastiera)) {
        val opzioni = val::object();
        opzioni.set("preventScroll", true);
        tastiera.call<void>("focus", opzioni);
    }
}

QTimer* da_aggiornare = nullptr;

// A window shown, hidden, or losing its part of the page (the element with the keyboard may go with it)
// also calls for an update, though no accessibility event tells of it.
class Finestre : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        const auto t = e->type();
        if (o->isWindowType() && (t == QEvent::Show || t == QEvent::Hide || t == QEvent::PlatformSurface))
            da_aggiornare->start();
        return false;
    }
};

// Every change Qt tells of, coalesced: the mirror is brought up to date once the event that changed
// things has been handled.
void cambiamento(QAccessibleEvent*) {
    if (da_aggiornare != nullptr)
        da_aggiornare->start();
}

// A screen reader pressed an element of the mirror: the control it stands for is pressed.
void preme(val evento) {
    const val elemento = evento["target"].call<val>("closest", std::string("[data-qt]"));
    if (elemento.isNull())
        return;
    const auto numero = std::stoul(elemento.call<std::string>("getAttribute", std::string("data-qt")));
    QAccessibleInterface* i = QAccessible::accessibleInterface(static_cast<QAccessible::Id>(numero));
    if (i == nullptr || i->actionInterface() == nullptr || i->state().disabled)
        return;
    if (i->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()))
        i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

} // namespace

EMSCRIPTEN_BINDINGS(sidrella_lettore) {
    emscripten::function("sidrella_lettore_preme", &preme);
}

void rispecchia_le_finestre(QGuiApplication& app) {
    da_aggiornare = new QTimer(&app);
    da_aggiornare->setSingleShot(true);
    da_aggiornare->setInterval(0);
    QObject::connect(da_aggiornare, &QTimer::timeout, &app, &aggiorna);
    QAccessible::installUpdateHandler(&cambiamento);
    QObject::connect(&app, &QGuiApplication::focusWindowChanged, da_aggiornare, qOverload<>(&QTimer::start));
    QObject::connect(&app, &QGuiApplication::focusObjectChanged, da_aggiornare, qOverload<>(&QTimer::start));
    app.installEventFilter(new Finestre(&app));
}
