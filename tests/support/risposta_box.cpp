// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "risposta_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <limits>

RispostaAlBox::RispostaAlBox(QMessageBox::StandardButton pulsante, BoxVisto* visto, Azione prima,
                             int attesa_ms)
    : m_pulsante(pulsante)
    , m_visto(visto)
    , m_prima(std::move(prima)) {
    m_giro.setInterval(5);
    connect(&m_giro, &QTimer::timeout, this, &RispostaAlBox::guarda);
    m_scadenza.setSingleShot(true);
    connect(&m_scadenza, &QTimer::timeout, this, [this, attesa_ms] {
        m_giro.stop();
        m_errore = QStringLiteral("no message box came up within %1 ms").arg(attesa_ms);
    });
    m_giro.start();
    m_scadenza.start(attesa_ms);
}

bool RispostaAlBox::risposto() {
    // A box opened by the step just taken is up already. What is queued runs while it is up, as it would
    // while a user reads it; then it is answered here and now, with what its answer sets going still queued
    // behind the answer, as it would be behind a user's click.
    if (!m_risposto && m_errore.isEmpty() && m_giro.isActive()) {
        m_giro.stop();
        QCoreApplication::processEvents();
        guarda();
        // The box goes, and what follows its answer runs; nothing else queued does yet.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        if (!m_risposto && m_errore.isEmpty())
            m_giro.start();
    }
    return QTest::qWaitFor([this] { return m_risposto || !m_errore.isEmpty(); },
                           std::numeric_limits<int>::max()) &&
           m_risposto;
}

QString RispostaAlBox::errore() const {
    if (m_risposto || !m_errore.isEmpty())
        return m_errore;
    return QStringLiteral("no message box has come up yet");
}

void RispostaAlBox::guarda() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr)
        return;
    m_giro.stop();
    m_scadenza.stop();
    if (m_visto != nullptr) {
        m_visto->titolo = box->windowTitle();
        m_visto->testo = box->text();
        m_visto->icona = box->icon();
        m_visto->finestra = box->parentWidget() != nullptr ? box->parentWidget()->objectName() : QString();
        m_visto->pulsanti.clear();
        for (QAbstractButton* b : box->buttons())
            m_visto->pulsanti << b->text();
        ++m_visto->volte;
    }
    if (m_prima)
        m_prima(*box);
    if (m_pulsante == QMessageBox::NoButton) {
        box->close();
    } else if (QAbstractButton* b = box->button(m_pulsante)) {
        b->click();
    } else {
        // Closed all the same, so that the caller is not left waiting inside the box.
        m_errore = QStringLiteral("the box \"%1\" has no button %2").arg(box->text()).arg(int(m_pulsante));
        box->close();
        return;
    }
    m_risposto = true;
}
