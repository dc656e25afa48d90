// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/immagine_risorsa.h"

#include <utility>

ImmagineRisorsa::ImmagineRisorsa(QString percorso)
    : m_percorso(std::move(percorso)) {}

const QImage& ImmagineRisorsa::immagine() {
    if (m_immagine.isNull())
        m_immagine.load(m_percorso); // as stored: the name-entry picture stays at 8 bits
    return m_immagine;
}
