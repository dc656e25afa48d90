// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/accessibilita.h"

#include "controls/casella_immagine.h"
#include "controls/etichetta.h"
#include "controls/pulsante_opzione.h"
#include "forms/domanda.h"
#include "forms/inizio.h"
#include "forms/risultato.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <algorithm>
#include <utility>

namespace {

// The answers of a question window as one group. It has no widget of its own: the answers stay where
// they are, as the window's own children, and only the accessible tree sees them grouped.
class GruppoRisposte : public QAccessibleInterface {
public:
    explicit GruppoRisposte(Domanda* finestra)
        : m_finestra(finestra) {}

    bool isValid() const override { return !m_finestra.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_finestra ? m_finestra->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_finestra);
    }
    int childCount() const override { return static_cast<int>(risposte().size()); }
    QAccessibleInterface* child(int i) const override {
        const auto r = risposte();
        return i >= 0 && i < r.size() ? QAccessible::queryAccessibleInterface(r[i]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        return static_cast<int>(risposte().indexOf(qobject_cast<PulsanteOpzione*>(c->object())));
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (PulsanteOpzione* o : risposte())
            if (QAccessibleInterface* c = QAccessible::queryAccessibleInterface(o); c->rect().contains(x, y))
                return c;
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        for (PulsanteOpzione* o : risposte())
            if (QAccessibleInterface* c = QAccessible::queryAccessibleInterface(o); c->state().focused)
                return c;
        return nullptr;
    }
    // The question the answers answer: its prompt.
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && m_finestra ? m_finestra->Label(2)->text() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        QRect r;
        for (PulsanteOpzione* o : risposte())
            r |= QAccessible::queryAccessibleInterface(o)->rect();
        return r;
    }
    QAccessible::Role role() const override { return QAccessible::Grouping; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !m_finestra || !m_finestra->isVisible();
        return s;
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        if (!(match & QAccessible::Label) || !m_finestra)
            return {};
        return {{QAccessible::queryAccessibleInterface(m_finestra->Label(2)), QAccessible::Label}};
    }

private:
    // Top to bottom, which for a column of answers is also their reading order.
    QList<PulsanteOpzione*> risposte() const {
        return m_finestra ? PulsanteOpzione::risposte(m_finestra) : QList<PulsanteOpzione*>{};
    }

    QPointer<Domanda> m_finestra;
};

// A window: its children in reading order, the answers through their group; the rules, question and
// result windows are dialogs described by their text.
class AccessibileFinestra : public QAccessibleWidget {
public:
    AccessibileFinestra(QWidget* finestra, QAccessible::Role ruolo)
        : QAccessibleWidget(finestra, ruolo) {}

    ~AccessibileFinestra() override {
        if (m_gruppo != 0)
            QAccessible::deleteAccessibleInterface(m_gruppo);
    }

    QAccessibleInterface* gruppo() const {
        auto* d = qobject_cast<Domanda*>(widget());
        if (d == nullptr)
            return nullptr;
        if (m_gruppo == 0)
            m_gruppo = QAccessible::registerAccessibleInterface(new GruppoRisposte(d));
        return QAccessible::accessibleInterface(m_gruppo);
    }

    QList<QAccessibleInterface*> figli() const {
        QList<QAccessibleInterface*> f;
        bool gruppo_messo = false;
        for (QWidget* w : ordine_di_lettura(widget())) {
            if (qobject_cast<PulsanteOpzione*>(w) != nullptr && gruppo() != nullptr) {
                if (!std::exchange(gruppo_messo, true))
                    f << gruppo();
            } else if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w)) {
                f << i;
            }
        }
        return f;
    }

    int childCount() const override { return static_cast<int>(figli().size()); }
    QAccessibleInterface* child(int i) const override {
        const auto f = figli();
        return i >= 0 && i < f.size() ? f[i] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        return static_cast<int>(figli().indexOf(const_cast<QAccessibleInterface*>(c)));
    }

    // A dialog is described by what a sighted user reads in it, in reading order: its texts and what its
    // picture shows. The controls are heard as the focus reaches them.
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Description || role() != QAccessible::Dialog)
            return QAccessibleWidget::text(t);
        QStringList testi;
        for (QAccessibleInterface* c : figli())
            if (c->role() == QAccessible::StaticText || c->role() == QAccessible::Graphic)
                if (const QString s = c->text(QAccessible::Name).trimmed(); !s.isEmpty())
                    testi << s;
        return testi.join(QLatin1Char(' '));
    }

    // What a text of this window labels when nothing else claims it: the answers, for a question's prompt;
    // the window itself, whose description it is part of, for any other text.
    QAccessibleInterface* etichettato_da(const Etichetta* e) const {
        auto* d = qobject_cast<Domanda*>(widget());
        if (d != nullptr && e == d->Label(2) && gruppo() != nullptr)
            return gruppo();
        return QAccessible::queryAccessibleInterface(widget());
    }

private:
    mutable QAccessible::Id m_gruppo = 0;
};

// A text. In a dialog each text is part of the dialog's description, which a screen reader speaks when the
// dialog opens; a text that labelled nothing would be spoken a second time, on its own (Orca reads a
// dialog's "unrelated labels" and then its description). So every text says what it labels: the control
// it is the buddy of, the answers its prompt names, or else the dialog. Qt 6.4 has no "description-for"
// relation; "label-for" is the nearest it can tell.
class AccessibileEtichetta : public QAccessibleWidget {
public:
    explicit AccessibileEtichetta(Etichetta* e)
        : QAccessibleWidget(e, QAccessible::StaticText) {}

    Etichetta* etichetta() const { return static_cast<Etichetta*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return etichetta()->text();
        return QAccessibleWidget::text(t);
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        // Qt's own: labelled by the label whose buddy this one is (a result's value).
        auto r = QAccessibleWidget::relations(match);
        if (!(match & QAccessible::Labelled))
            return r;
        if (QWidget* compagno = etichetta()->buddy()) {
            r.append({QAccessible::queryAccessibleInterface(compagno), QAccessible::Labelled});
            return r;
        }
        auto* f =
            dynamic_cast<AccessibileFinestra*>(QAccessible::queryAccessibleInterface(widget()->window()));
        if (f != nullptr && f->role() == QAccessible::Dialog && !etichetta()->text().trimmed().isEmpty() &&
            QAccessibleWidget::relations(QAccessible::Label).isEmpty())
            r.append({f->etichettato_da(etichetta()), QAccessible::Labelled});
        return r;
    }
};

// An answer: a radio button whose parent is its group, that can take the focus only while it is not
// greyed.
class AccessibileOpzione : public QAccessibleWidget {
public:
    explicit AccessibileOpzione(PulsanteOpzione* o)
        : QAccessibleWidget(o, QAccessible::RadioButton) {}

    PulsanteOpzione* opzione() const { return static_cast<PulsanteOpzione*>(widget()); }

    QAccessibleInterface* parent() const override {
        auto* f = QAccessible::queryAccessibleInterface(widget()->window());
        if (auto* a = dynamic_cast<AccessibileFinestra*>(f); a != nullptr && a->gruppo() != nullptr)
            return a->gruppo();
        return f;
    }
    // The description is the answer's place in its group, "2 di 4", which a screen reader speaks with the
    // answer: Qt 6.4 cannot hand AT-SPI a group position of its own, and Orca speaks the one it works out
    // only when the user asks for it. It also tells that Down on the last answer went round to the first.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return opzione()->text();
        if (t == QAccessible::Description) {
            const auto gruppo = PulsanteOpzione::risposte(opzione()->parentWidget());
            return QStringLiteral("%1 di %2").arg(gruppo.indexOf(opzione()) + 1).arg(gruppo.size());
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = opzione()->isChecked();
        s.focusable = s.focusable && opzione()->isEnabled();
        return s;
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& azione) override {
        if (azione == pressAction() && opzione()->isEnabled())
            opzione()->click();
        else
            QAccessibleWidget::doAction(azione);
    }
};

bool prima_nella_lettura(const QWidget* a, const QWidget* b) {
    return a->y() < b->y() || (a->y() == b->y() && a->x() < b->x());
}

} // namespace

// Rows top to bottom, each left to right: a widget whose top lies above the middle of the row's first
// widget is in that row.
QList<QWidget*> ordine_di_lettura(const QWidget* finestra) {
    QList<QWidget*> tutti = finestra->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    tutti.removeIf([](const QWidget* w) { return w->isWindow(); });
    std::stable_sort(tutti.begin(), tutti.end(), prima_nella_lettura);
    QList<QWidget*> ordinati;
    for (qsizetype i = 0; i < tutti.size();) {
        const QRect primo = tutti[i]->geometry();
        qsizetype fine = i + 1;
        while (fine < tutti.size() && tutti[fine]->y() < primo.center().y())
            ++fine;
        QList<QWidget*> riga = tutti.mid(i, fine - i);
        std::stable_sort(riga.begin(), riga.end(),
                         [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
        ordinati << riga;
        i = fine;
    }
    return ordinati;
}

QAccessibleInterface* interfaccia_accessibile(const QString&, QObject* oggetto) {
    if (auto* o = qobject_cast<PulsanteOpzione*>(oggetto))
        return new AccessibileOpzione(o);
    if (qobject_cast<Inizio*>(oggetto) || qobject_cast<Domanda*>(oggetto) ||
        qobject_cast<Risultato*>(oggetto))
        return new AccessibileFinestra(static_cast<QWidget*>(oggetto), QAccessible::Dialog);
    if (auto* f = qobject_cast<Finestra*>(oggetto))
        return new AccessibileFinestra(f, QAccessible::Window);
    if (auto* e = qobject_cast<Etichetta*>(oggetto))
        return new AccessibileEtichetta(e);
    if (auto* c = qobject_cast<CasellaImmagine*>(oggetto))
        return new QAccessibleWidget(c, QAccessible::Graphic);
    return nullptr;
}
