// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

// A picture of the program's own, decoded when first drawn and given back when its window is hidden: the
// windows that show pictures are never shown again once passed, and a run keeps them all.
class ImmagineRisorsa {
public:
    explicit ImmagineRisorsa(QString percorso);

    const QImage& immagine();
    void rilascia() { m_immagine = QImage(); }

private:
    QString m_percorso;
    QImage m_immagine;
};
