// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QObject>

// Keeps a key held down from pressing one button after another. The X server repeats a held key as a
// release and a press with one and the same timestamp. Qt marks the pair as an auto-repeat only when it
// finds the press already queued behind the release; when the press that showed a new window is being
// handled, the pair can come apart and reach that window as a real release and a fresh press, and a held
// Enter would run through the questions. This filter, installed on the application, drops such a press of
// the keys that press buttons (Enter, Space).
class TastiTenuti : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    QHash<int, quint64> m_ultimo_rilascio; // key -> timestamp of its last release
};
