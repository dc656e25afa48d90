// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints where each question window's right answer and "OK" stand, as the centres of the two controls in
// pixels of the client area at 96 dpi, one line a question: "N ANSWER_X ANSWER_Y OK_X OK_Y". Tests and the
// benchmark click there, so that they follow the design instead of copying it.
// With "controlli", prints instead every control of every question window, one line each:
// "N NAME LEFT TOP WIDTH HEIGHT", in pixels at 96 dpi (the tests check that each lies inside the page).
#include "forms/disegno_domande.h"

#include <domande.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Twips to pixels at 96 dpi: 15 twips a pixel.
void centro(const posto_twips& p, int& x, int& y) {
    x = (p.left + p.width / 2) / 15;
    y = (p.top + p.height / 2) / 15;
}

int controlli() {
    for (const quiz::scheda_domanda& scheda : quiz::elenco_domande)
        for (const controllo_disegnato& c : disegno_della_domanda(scheda).controlli) {
            const QRect r = c.posto.in_pixel();
            std::printf("%d %s %d %d %d %d\n", scheda.numero, std::string(c.nome).c_str(), r.x(), r.y(),
                        r.width(), r.height());
        }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc > 1 && std::strcmp(argv[1], "controlli") == 0)
        return controlli();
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
