// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/disegno_domande.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using caratteri::sans;
using caratteri::serif;

// The common design, in tab order.
const std::array<controllo_disegnato, 9> comune = {{
    {"Command1", {4560, 2760, 1815, 735}},
    {"Option2", {360, 2880, 2895, 615}, sans(13.5)},
    {"Option3", {360, 3720, 2895, 615}, sans(13.5)},
    {"Option1", {360, 2040, 3015, 615}, sans(13.5)},
    {"Option4", {360, 4560, 3015, 615}, sans(13.5)},
    {"Label1", {0, 0, 855, 855}, serif(26.25)},
    {"Label2", {1200, 0, 5415, 1335}, serif(21.75)},
    {"Label3", {6840, 0, 1095, 1455}, serif(36)},
    {"Label4", {480, 6120, 5295, 495}},
}};

// Picture1 is not part of the common design and is appended only for records that have a picture,
// so it comes after every common control unless a window gives its own tab order.
const controllo_disegnato picture1 = {"Picture1", {8040, 0, 1935, 2415}};

struct punto {
    int left;
    int top;
};
// Position and size are kept apart so that a change can move a control without resizing it, or the
// other way around.
struct misura {
    int width;
    int height;
};

// What one window changes of one control: only the parts given.
struct modifica {
    std::string_view controllo;
    std::optional<punto> a = {};
    std::optional<misura> di = {};
    // An empty optional keeps the common value for that part.
    std::optional<carattere_progetto> carattere = {};
};

// width and height are the window's client area in twips; modifiche are applied in order to the
// controls that the window has.
struct differenze {
    int width;
    int height;
    bool centrata;
    std::vector<modifica> modifiche;
    // When given, it must name controls the window has, and as many names as it has controls.
    std::vector<std::string_view> ordine_tab = {}; // empty: the common order
};

// Entry i describes question i + 1.
const std::array<differenze, 20> per_finestra = {{
    {9885,
     7200,
     true,
     {{"Label1", punto{240, 120}},
      {"Label2", punto{1440, 0}},
      {"Label3", punto{7080, 0}},
      {"Label4", punto{720, 6960}},
      {"Option1", punto{600, 2760}, misura{3015, 735}},
      {"Option2", punto{600, 3720}},
      {"Option3", punto{600, 4560}},
      {"Option4", punto{600, 5400}},
      {"Command1", punto{4800, 3600}}},
     {"Label1", "Label2", "Label3", "Command1", "Label4", "Option2", "Option3", "Option4", "Option1"}},
    {10245,
     7470,
     true,
     {{"Option2", punto{360, 2880}, misura{3015, 735}}, {"Option3", punto{360, 3720}, misura{3015, 735}}},
     {"Command1", "Label4", "Label3", "Label2", "Label1", "Option4", "Option1", "Option3", "Option2"}},
    {10845, 7725, false, {}},
    {10590,
     7800,
     false,
     {},
     {"Option4", "Option1", "Option3", "Option2", "Command1", "Label4", "Label3", "Label2", "Label1"}},
    {11415, 8040, false, {}},
    {10410,
     7395,
     false,
     {{"Option1", punto{360, 1920}, misura{4095, 735}},
      {"Option2", punto{360, 2880}, misura{5295, 855}, sans(12, true)},
      {"Option3", punto{360, 3960}, misura{5415, 855}, sans(12, true)},
      {"Option4", punto{360, 5040}},
      {"Command1", punto{6360, 3120}}}},
    {11580,
     7995,
     false,
     {{"Option1", punto{360, 2040}, misura{4815, 615}, sans(9.75)},
      {"Option2", punto{360, 2880}, misura{4935, 615}, sans(9.75)},
      {"Option3", punto{360, 3720}, misura{4935, 615}, sans(9.75)},
      {"Option4", {}, {}, sans(9.75)},
      {"Command1", punto{5760, 3120}}}},
    {11610, 8025, false, {}},
    {11625,
     8025,
     false,
     {{"Option2", punto{360, 2760}, misura{4335, 735}},
      {"Option3", punto{360, 3720}, misura{4455, 735}},
      {"Command1", punto{4920, 3360}}}},
    {11415, 8040, false, {{"Label2", {}, misura{5415, 1695}}}},
    {11640, 8025, false, {{"Label2", {}, misura{5415, 1695}, serif(18)}}},
    {11325, 8055, false, {{"Label2", punto{1440, 0}, misura{5415, 1695}}}},
    {11610,
     8025,
     false,
     {{"Option4", punto{360, 3720}}, {"Label2", {}, misura{5415, 1695}}},
     {"Command1", "Option2", "Option1", "Option4", "Label1", "Label2", "Label3", "Label4", "Picture1"}},
    {11040,
     8040,
     false,
     {{"Label2", {}, {}, serif(18)},
      {"Option1", punto{360, 1920}, misura{4695, 735}, sans(9.75, true)},
      {"Option2", punto{360, 2880}, misura{4815, 615}},
      {"Option3", punto{360, 3720}, misura{4815, 615}},
      {"Command1", punto{5400, 3120}}}},
    {11475, 8010, false, {{"Label2", {}, misura{5415, 1695}, serif(18)}}},
    {11610, 8010, false, {{"Label2", {}, misura{5415, 1695}, serif(18)}}},
    {11040, 8040, false, {}},
    {11625,
     8055,
     false,
     {{"Label2", {}, misura{5415, 1575}}, {"Option1", punto{360, 1920}, misura{3015, 735}}}},
    {11580,
     8010,
     false,
     {{"Label2", {}, misura{5415, 1575}},
      {"Option2", punto{360, 2880}, misura{5175, 735}},
      {"Option3", punto{360, 3720}, misura{5295, 735}},
      {"Command1", punto{6000, 2880}}}},
    {11595,
     8010,
     false,
     {{"Label2", {}, misura{5415, 1695}},
      {"Option2", punto{360, 2880}, misura{3255, 615}},
      {"Option3", punto{360, 3720}, misura{3255, 615}}}},
}};

// Only the parts given are copied. Question 10's Label2 change gives a size only, so the control
// keeps the common left 1200, top 0 and serif(21.75), and takes the size 5415 × 1695.
void applica(controllo_disegnato& c, const modifica& m) {
    if (m.a) {
        c.posto.left = m.a->left;
        c.posto.top = m.a->top;
    }
    if (m.di) {
        c.posto.width = m.di->width;
        c.posto.height = m.di->height;
    }
    if (m.carattere)
        c.carattere = *m.carattere;
}

} // namespace

disegno_domanda disegno_della_domanda(const quiz::scheda_domanda& scheda) {
    const int numero = scheda.numero;
    // Valid numbers run from 1 to the size of per_finestra (20), matching the index numero - 1
    // below.
    if (numero < 1 || numero > static_cast<int>(per_finestra.size()))
        throw std::out_of_range("domanda fuori dall'elenco");
    const differenze& d = per_finestra[static_cast<std::size_t>(numero - 1)];
    // The lambda only builds the exception; each caller throws it.
    const auto manca = [&](std::string_view controllo) {
        return std::logic_error("domanda" + std::to_string(numero) + ": il disegno nomina " +
                                std::string(controllo) + ", che la finestra non ha");
    };

    std::vector<controllo_disegnato> controlli;
    // Every non-option control is always kept, but an option is kept only when the record has it.
    // Question 13's tab order lists Command1, three options with no Option3, the four labels and
    // Picture1, so it passes the checks below only when that record lacks Option3 and has a
    // picture.
    for (const controllo_disegnato& c : comune)
        if (!c.nome.starts_with("Option") || scheda.ha_opzione(c.nome))
            controlli.push_back(c);
    if (scheda.immagine)
        controlli.push_back(picture1);
    const auto cerca = [&](std::string_view nome) {
        return std::find_if(controlli.begin(), controlli.end(),
                            [&](const controllo_disegnato& x) { return x.nome == nome; });
    };
    // A change for a control the window lacks, such as an option its record does not have, throws
    // instead of being ignored.
    for (const modifica& m : d.modifiche) {
        const auto c = cerca(m.controllo);
        if (c == controlli.end())
            throw manca(m.controllo);
        applica(*c, m);
    }
    // An empty list keeps the common order, with Picture1 last.
    if (!d.ordine_tab.empty()) {
        for (std::string_view nome : d.ordine_tab)
            if (cerca(nome) == controlli.end())
                throw manca(nome);
        if (d.ordine_tab.size() != controlli.size())
            throw std::logic_error("domanda" + std::to_string(numero) +
                                   ": l'ordine di tabulazione non elenca ogni controllo");
        // A control's rank is its index in ordine_tab; in question 4, Option4 ranks 0 and Label1
        // ranks 8, so the window's tab order starts with Option4.
        const auto posizione = [&](const controllo_disegnato& c) {
            return std::find(d.ordine_tab.begin(), d.ordine_tab.end(), c.nome) - d.ordine_tab.begin();
        };
        std::stable_sort(controlli.begin(), controlli.end(),
                         [&](const auto& x, const auto& y) { return posizione(x) < posizione(y); });
    }
    // The size stays in twips here; only the control rectangles are turned into pixels, by
    // posto_twips::in_pixel.
    return {{d.width, d.height}, d.centrata, std::move(controlli)};
}

// The designs are built and thrown away; only the exceptions matter.
void verifica_disegni_delle_domande() {
    for (const quiz::scheda_domanda& scheda : quiz::elenco_domande)
        disegno_della_domanda(scheda);
}
