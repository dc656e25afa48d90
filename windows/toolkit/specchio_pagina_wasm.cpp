// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/specchio_pagina.h"

#include "toolkit/schermo_qt_wasm.h"

#include <QAccessible>
#include <QApplication>
#include <QInputMethodQueryEvent>
#include <QTimer>
#include <QWidget>

#include <emscripten/bind.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>
#include <emscripten/val.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

using emscripten::val;

// The mirror, in the page's application (so that a screen reader hands it every key, as to any desktop
// program) with the element that has the program's keyboard.
const char* const id_radice = "sidrella-lettore";
const char* const id_tasti = "sidrella-tasti";

std::string id_di(QAccessibleInterface* i) {
    return "sidrella-" + std::to_string(QAccessible::uniqueId(i));
}

bool ha_risposte(QAccessibleInterface* gruppo) {
    for (int k = 0; k < gruppo->childCount(); ++k)
        if (QAccessibleInterface* c = gruppo->child(k); c && c->role() == QAccessible::RadioButton)
            return true;
    return false;
}

// One element of the mirror, as it should be: its attributes (of those below) and either its own text or
// its children.
struct Nodo {
    std::string id;
    std::vector<std::pair<std::string, std::string>> attributi;
    std::string testo;
    std::vector<Nodo> figli;
};

// Every attribute the mirror sets; one an element should not have is taken away.
constexpr std::array<const char*, 8> attributi_del_lettore = {
    "role",         "aria-label",    "aria-description", "aria-describedby",
    "aria-checked", "aria-disabled", "aria-modal",       "data-qt"};

// The element that stands for one accessible interface and, inside it, for its children. Only what a
// screen reader reads of it: a role, a name, a description, the state, a text or a value.
std::optional<Nodo> rispecchia(QAccessibleInterface* i) {
    const QAccessible::State stato = i->state();
    if (stato.invisible)
        return std::nullopt;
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
    Nodo n{id_di(i), {{"data-qt", std::to_string(QAccessible::uniqueId(i))}}, contenuto.toStdString(), {}};
    const auto con = [&n](const char* attributo, const QString& valore) {
        n.attributi.emplace_back(attributo, valore.toStdString());
    };
    if (!ruolo.isEmpty())
        con("role", ruolo);
    if (nominato && !nome.isEmpty())
        con("aria-label", nome);
    if (!descrizione.isEmpty() && descrizione != nome)
        con("aria-description", descrizione);
    if (stato.checkable)
        con("aria-checked", stato.checked ? QStringLiteral("true") : QStringLiteral("false"));
    if (stato.disabled)
        con("aria-disabled", QStringLiteral("true"));
    if (stato.modal || i->role() == QAccessible::AlertMessage)
        con("aria-modal", QStringLiteral("true"));
    std::string testi;
    for (int k = 0; k < i->childCount(); ++k)
        if (QAccessibleInterface* figlio = i->child(k))
            if (auto f = rispecchia(figlio)) {
                if (figlio->role() == QAccessible::StaticText)
                    testi += (testi.empty() ? "" : " ") + f->id;
                n.figli.push_back(std::move(*f));
            }
    // A message box is described by its message, as a screen reader reads an alert when it opens.
    if (i->role() == QAccessible::AlertMessage && descrizione.isEmpty() && !testi.empty())
        n.attributi.emplace_back("aria-describedby", testi);
    return n;
}

// Brings the children of `genitore` to be `nodi`, changing only what differs: an element keeps its identity
// for as long as the control it stands for lives, so that what a screen reader has its focus on survives
// every update, and a change tells it of that change alone.
// Elements past the last are left for the caller to remove (`togli` false).
void sincronizza(val genitore, const std::vector<Nodo>& nodi, bool togli = true) {
    val documento = val::global("document");
    val figli = genitore["children"];
    for (std::size_t k = 0; k < nodi.size(); ++k) {
        const Nodo& n = nodi[k];
        val e = documento.call<val>("getElementById", n.id);
        if (e.isNull()) {
            e = documento.call<val>("createElement", std::string("div"));
            e.set("id", n.id);
        }
        for (const char* nome : attributi_del_lettore) {
            const auto voluto = std::find_if(n.attributi.begin(), n.attributi.end(),
                                             [nome](const auto& a) { return a.first == nome; });
            const val attuale = e.call<val>("getAttribute", std::string(nome));
            if (voluto == n.attributi.end()) {
                if (!attuale.isNull())
                    e.call<void>("removeAttribute", std::string(nome));
            } else if (attuale.isNull() || attuale.as<std::string>() != voluto->second) {
                e.call<void>("setAttribute", std::string(nome), voluto->second);
            }
        }
        if (n.figli.empty()) {
            if (e["textContent"].as<std::string>() != n.testo)
                e.set("textContent", n.testo);
        } else {
            if (!e["firstChild"].isNull() && e["firstChild"]["nodeType"].as<int>() == 3) // its text, no more
                e.set("textContent", std::string());
            sincronizza(e, n.figli);
        }
        // Put in place whole: a new element enters the page with all it holds, at once.
        const val qui = figli[static_cast<int>(k)];
        if (!e.strictlyEquals(qui))
            genitore.call<void>("insertBefore", e, qui.isUndefined() ? val::null() : qui);
    }
    while (togli && figli["length"].as<std::size_t>() > nodi.size())
        figli[static_cast<int>(nodi.size())].call<void>("remove");
}

val elemento(const char* id) {
    return val::global("document").call<val>("getElementById", std::string(id));
}

// How many windows the mirror holds; the elements after them are those of windows gone.
std::size_t finestre_specchiate = 0;

bool togli_le_finestre_chiuse(double, void* primo) {
    if (primo != nullptr) {
        emscripten_request_animation_frame(&togli_le_finestre_chiuse, nullptr);
        return false;
    }
    if (const val radice = elemento(id_radice); !radice.isNull())
        while (radice["children"]["length"].as<std::size_t>() > finestre_specchiate)
            radice["children"][static_cast<int>(finestre_specchiate)].call<void>("remove");
    return false;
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

QTimer* da_aggiornare = nullptr;

void focalizza(val elemento) {
    val opzioni = val::object();
    opzioni.set("preventScroll", true);
    elemento.call<void>("focus", opzioni);
}

bool campo_di_testo(QObject* o, QAccessibleInterface* i) {
    if (o == nullptr || i == nullptr || i->role() != QAccessible::EditableText)
        return false;
    QInputMethodQueryEvent domanda(Qt::ImEnabled);
    QCoreApplication::sendEvent(o, &domanda);
    return domanda.value(Qt::ImEnabled).toBool();
}

// The keyboard: Qt gives it now to a hidden text input of its own, now to the window's canvas, which it
// hides from screen readers. The input takes the keyboard back whenever the canvas has it, so that the
// browser can tell a screen reader where the focus is, and keys reach Qt from either. It names the mirror
// of the control with the focus as its active descendant, text boxes included: the mirror's elements last
// as long as their controls, so that moving between them is heard as moving, and typing as typing.
void tastiera() {
    val input = input_di_qt();
    if (input.isUndefined())
        return;
    QObject* fuoco = QGuiApplication::focusObject(); // as Qt delivers keys to it
    QAccessibleInterface* i = fuoco ? QAccessible::queryAccessibleInterface(fuoco) : nullptr;
    static QObject* ultimo = nullptr;
    const bool nuovo = fuoco != ultimo;
    ultimo = fuoco;
    // What the element holds is what Qt puts in it and what is typed into it: the text of the text box being
    // typed in, and nothing elsewhere, so that no earlier text is read out when it takes the focus back.
    if (nuovo)
        input.set("value",
                  campo_di_testo(fuoco, i) ? i->text(QAccessible::Value).toStdString() : std::string());
    if (i != nullptr && !i->state().invisible)
        input.call<void>("setAttribute", std::string("aria-activedescendant"), id_di(i));
    else
        input.call<void>("removeAttribute", std::string("aria-activedescendant"));
    // The application holding the focus is handing it on to the element (see the page's script).
    const val attivo = val::global("document")["activeElement"];
    if (QGuiApplication::focusWindow() != nullptr && !attivo.strictlyEquals(input) &&
        !attivo.strictlyEquals(elemento(id_applicazione)))
        focalizza(input);
}

// Whether the keyboard's element stands in the page's application and has had the focus there on its own.
bool tastiera_presa = false;

// Two frames after the keyboard's element took the focus on its own: the browser has told assistive
// technology of it by now.
bool dopo_due_fotogrammi(double, void* primo) {
    if (primo != nullptr) {
        emscripten_request_animation_frame(&dopo_due_fotogrammi, nullptr);
        return false;
    }
    // The element names a text box of the page's first, for a moment of its own: a screen reader still
    // busy with the page's loading would miss the element's own focus (its caret tells of it first, and
    // silently), and read the first window as part of a page, with its own keys.
    if (const val input = input_di_qt(); !input.isUndefined() && !elemento(id_tasti).isNull()) {
        input.call<void>("setAttribute", std::string("aria-activedescendant"), std::string(id_tasti));
        emscripten_set_timeout(
            [](void*) {
                if (const val tasti = elemento(id_tasti); !tasti.isNull())
                    tasti.call<void>("remove");
                tastiera_presa = true;
                da_aggiornare->start();
            },
            500, nullptr);
        return false;
    }
    tastiera_presa = true;
    da_aggiornare->start();
    return false;
}

// The keyboard's element comes into the page's application and takes the focus there on its own, before the
// mirror shows anything: a screen reader says nothing of the first focus it meets in a part of the page and
// decides nothing from it; the text box named next (see dopo_due_fotogrammi) is what tells it that keys are
// the program's, before it meets a message box, which it would otherwise read as part of a page, taking
// the focus along. Returns whether that is done.
bool prendi_la_tastiera(val applicazione) {
    if (tastiera_presa)
        return true;
    val input = input_di_qt();
    if (input.isUndefined() || input["parentNode"].strictlyEquals(applicazione))
        return false; // not made yet, or waiting for its frames
    applicazione.call<void>("insertBefore", input, applicazione["firstChild"]);
    // Qt lets its keyboard element go whenever no control has the focus (between a box and the next
    // window): the focus would fall to the document, where a screen reader takes it for the user's leaving
    // the program. The element keeps it; the next control to have the focus is named on it.
    input.set("blur", val::module_property("sidrella_lettore_trattiene"));
    // Tab from outside the program stops at the application, which hands the keyboard on to this element.
    input.set("tabIndex", -1);
    focalizza(input);
    static int primo = 1;
    emscripten_request_animation_frame(&dopo_due_fotogrammi, &primo);
    return false;
}

void aggiorna() {
    val applicazione = elemento(id_applicazione);
    val radice = elemento(id_radice);
    if (applicazione.isNull() || radice.isNull()) // the page is over
        return;
    if (!prendi_la_tastiera(applicazione))
        return;
    std::vector<Nodo> finestre;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !(w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip))
            if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w))
                if (auto n = rispecchia(i))
                    finestre.push_back(std::move(*n));
    // A window that closes goes from the mirror only once the focus has moved to the next one, two frames
    // later: a screen reader that saw the control with the focus go first would look for another place
    // for it and miss the news of the next.
    sincronizza(radice, finestre, false);
    finestre_specchiate = finestre.size();
    nascondi_il_pulsante_di_qt();
    tastiera();
    if (radice["children"]["length"].as<std::size_t>() > finestre_specchiate) {
        static int primo = 1;
        emscripten_request_animation_frame(&togli_le_finestre_chiuse, &primo);
    }
}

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
    emscripten::function(
        "sidrella_lettore_trattiene", +[] {});
}

void rispecchia_le_finestre(QGuiApplication& app) {
    // The page holds the application and the mirror; a screen reader that presses an element of the mirror
    // presses its control.
    if (const val radice = elemento(id_radice); !radice.isNull())
        radice.call<void>("addEventListener", std::string("click"),
                          val::module_property("sidrella_lettore_preme"));
    da_aggiornare = new QTimer(&app);
    da_aggiornare->setSingleShot(true);
    da_aggiornare->setInterval(0);
    QObject::connect(da_aggiornare, &QTimer::timeout, &app, &aggiorna);
    QAccessible::installUpdateHandler(&cambiamento);
    QObject::connect(&app, &QGuiApplication::focusWindowChanged, da_aggiornare, qOverload<>(&QTimer::start));
    QObject::connect(&app, &QGuiApplication::focusObjectChanged, da_aggiornare, qOverload<>(&QTimer::start));
    app.installEventFilter(new Finestre(&app));
}
