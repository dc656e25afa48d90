// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QObject>

#include <functional>

#include <string_view>

// A font as a window design names it: face, points and style.
struct carattere_progetto {
    std::string_view faccia = "MS Sans Serif";
    double punti = 8;
    bool grassetto = false;
    bool corsivo = false;
    bool sottolineato = false;

    bool operator==(const carattere_progetto&) const = default;
};

namespace caratteri {

// The toolkit's default dialog font.
inline constexpr carattere_progetto predefinito{};

// The two faces the window designs use most, at a size.
constexpr carattere_progetto sans(double punti, bool grassetto = false) {
    return {.faccia = "MS Sans Serif", .punti = punti, .grassetto = grassetto};
}
constexpr carattere_progetto serif(double punti) {
    return {.faccia = "Times New Roman", .punti = punti};
}

// Registers the faces the program carries, if it was built with them, and reports on standard error each
// family that can be found neither there nor in the system; call once, after the application object exists.
void registra();

// The page carries in its program only the face its first window needs: the others are files of the page,
// fetched once that window is on screen. Starts fetching them (elsewhere, where every face is there from
// the start, does nothing).
void chiedi_le_altre();

// Calls `poi` once every face the program carries is registered, or could not be fetched: at once where all
// are there from the start. Never after `contesto` is gone.
void quando_pronte(QObject* contesto, std::function<void()> poi);

// The family that stands in for a design face ("MS Sans Serif" -> "Liberation Sans").
QString famiglia(std::string_view faccia);

QFont crea(const carattere_progetto& c);

} // namespace caratteri
