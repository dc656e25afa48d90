// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints where each question window's right answer and "OK" stand, as the centres of the two controls in
// pixels of the client area at 96 dpi, one line a question: "N ANSWER_X ANSWER_Y OK_X OK_Y". Tests and the
// benchmark click there, so that they follow the design instead of copying it.
#include "forms/disegno_domande.h"

#include <domande.h>

#include <cstdio>

namespace {

// Twips to pixels at 96 dpi: 15 twips a pixel.
void centro(const posto_twips& p, int& x, int& y) {
    x = (p.left + p.width / 2) / 15;
    y = (p.top + p.height / 2) / 15;
}

} // namespace

int main() {
    for (const quiz::scheda_domanda& scheda : quiz::elenco_domande) {
        int rx = -1, ry = -1, ox = -1, oy = -1;
        for (const controllo_disegnato& c : disegno_della_domanda(scheda).controlli) {
            if (c.nome == scheda.giusta)
                centro(c.posto, rx, ry);
            else if (c.nome == "Command1")
                centro(c.posto, ox, oy);
        }
        if (rx < 0 || ox < 0) {
            std::fprintf(stderr, "domanda%d: no right answer or no OK in its design\n", scheda.numero);
            return 1;
        }
        std::printf("%d %d %d %d %d\n", scheda.numero, rx, ry, ox, oy);
    }
    return 0;
}
