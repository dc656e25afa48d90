// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/immagine_risorsa.h"

#include <QImageReader>

#include <utility>

ImmagineRisorsa::ImmagineRisorsa(QString percorso)
    : m_percorso(std::move(percorso)) {}

const QImage& ImmagineRisorsa::immagine() {
    // Reads again after rilascia has emptied it, but never after a failure, so the warning comes
    // out once.
    if (m_immagine.isNull() && !m_illeggibile) {
        QImageReader lettore(m_percorso); // as stored: the name-entry picture stays at 8 bits
        m_immagine = lettore.read();
        if (m_immagine.isNull()) {
            m_illeggibile = true;
            qWarning("sidrella: cannot decode the picture %s: %s", qPrintable(m_percorso),
                     qPrintable(lettore.errorString()));
        }
    }
    return m_immagine;
}

bool ImmagineRisorsa::leggibile() const {
    // After a decode has failed this answers false without opening the file again.
    return !m_illeggibile && QImageReader(m_percorso).canRead();
}
