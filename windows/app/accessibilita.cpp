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

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Description || role() != QAccessible::Dialog)
            return QAccessibleWidget::text(t);
        QStringList testi;
        for (QWidget* w : ordine_di_lettura(widget()))
            if (auto* e = qobject_cast<Etichetta*>(w); e != nullptr && !e->text().trimmed().isEmpty())
                testi << e->text().trimmed();
        return testi.join(QLatin1Char(' '));
    }

private:
    mutable QAccessible::Id m_gruppo = 0;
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
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? opzione()->text() : QAccessibleWidget::text(t);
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
    if (auto* c = qobject_cast<CasellaImmagine*>(oggetto))
        return new QAccessibleWidget(c, QAccessible::Graphic);
    return nullptr;
}
