// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class Programma;

// One of the program's window designs. It exists at most once: created on first use, then only shown and
// hidden until the program ends. Its controls are fixed in place; resizing the window moves nothing.
class Finestra : public QWidget {
    Q_OBJECT

public:
    enum class Stato { normale, massimizzata };
    enum class Posto { centrato, predefinito };

    Finestra(Programma& programma, const char* nome, const QString& didascalia, QSize client_twips,
             Stato stato, Posto posto);

    // Runs once, right after creation, before anything else happens to the window.
    virtual void Form_Load() {}

    // The first showing places the window as designed and puts the focus on the first control of its
    // tab order that can take it.
    void mostra();
    void nascondi();

    int volte_mostrata() const { return m_volte_mostrata; }
    QSize client_progettato() const { return m_client; }
    // The size the design gives the window, whatever size it is shown at (maximized, it is larger).
    QSize sizeHint() const override { return m_client; }

protected:
    // Closing through the frame (close button, Alt+F4, system menu) ends the program, as its own
    // end buttons do: every later step expects the windows it names to go on existing.
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;

    Programma& m_programma;

private:
    QPoint centro_per(QSize dimensioni) const;

    QSize m_client;
    Stato m_stato;
    Posto m_posto;
    int m_volte_mostrata = 0;
    // A centred window is centred by its frame, as the user sees it. On X11 the frame is known only once
    // the window manager has framed the window, and for a maximized one only once it is restored.
    bool m_centra_con_cornice = false;
};
