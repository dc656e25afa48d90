// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

// A picture of the program's own, decoded when first drawn and given back when its window is hidden: the
// windows that show pictures are never shown again once passed, and a run keeps them all.
// A picture that cannot be decoded (a missing image plugin, say) is reported once, with its name, and not
// tried again: the picture is then null.
class ImmagineRisorsa {
public:
    explicit ImmagineRisorsa(QString percorso);

    const QImage& immagine();
    void rilascia() { m_immagine = QImage(); }
    // Whether the picture can be decoded, judged from its header without decoding it.
    bool leggibile() const;

private:
    QString m_percorso;
    QImage m_immagine;
    bool m_illeggibile = false;
};
