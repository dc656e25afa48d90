// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/caratteri.h"

#include "facce_della_pagina.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QPointer>
#include <QTimer>

#include <emscripten/fetch.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

namespace caratteri {

namespace {

enum class Fase { da_chiedere, chieste, arrivate };
Fase fase = Fase::da_chiedere;
std::size_t in_arrivo = 0;

struct Attesa {
    QPointer<QObject> contesto;
    std::function<void()> poi;
};
std::vector<Attesa> attese;

void tutte_arrivate() {
    fase = Fase::arrivate;
    // Each after the event that brought the last face in, as a box's answer runs what follows it.
    for (Attesa& a : std::exchange(attese, {}))
        if (a.contesto)
            QTimer::singleShot(0, a.contesto.get(), std::move(a.poi));
}

// A face that cannot be had leaves its texts to another, as on a system without it: the run goes on.
void arrivata(emscripten_fetch_t* risposta) {
    const bool registrata = risposta->status == 200 &&
                            QFontDatabase::addApplicationFontFromData(
                                QByteArray(risposta->data, static_cast<qsizetype>(risposta->numBytes))) >= 0;
    if (!registrata)
        std::fprintf(stderr, "sidrella: the face %s could not be had (HTTP %d)\n", risposta->url,
                     risposta->status);
    emscripten_fetch_close(risposta);
    if (--in_arrivo == 0)
        tutte_arrivate();
}

void chiedi_ora() {
    for (const char* file : facce_della_pagina) {
        emscripten_fetch_attr_t richiesta;
        emscripten_fetch_attr_init(&richiesta);
        std::strcpy(richiesta.requestMethod, "GET");
        richiesta.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
        // A request that hangs (a browser keeps one open with no end of its own) would keep the name entry
        // waiting: given up after a while, as a face that could not be had.
        richiesta.timeoutMSecs = 20000;
        richiesta.onsuccess = &arrivata;
        richiesta.onerror = &arrivata;
        ++in_arrivo;
        emscripten_fetch(&richiesta, file);
    }
    if (in_arrivo == 0)
        tutte_arrivate();
}

// Two frames after the first window was shown: the first draws it, the second puts it on screen.
bool dopo_due_fotogrammi(double, void* primo) {
    if (primo != nullptr)
        emscripten_request_animation_frame(&dopo_due_fotogrammi, nullptr);
    else
        chiedi_ora();
    return false;
}

} // namespace

void chiedi_le_altre() {
    if (fase != Fase::da_chiedere)
        return;
    fase = Fase::chieste;
    static int primo = 1;
    emscripten_request_animation_frame(&dopo_due_fotogrammi, &primo);
}

void quando_pronte(QObject* contesto, std::function<void()> poi) {
    if (fase == Fase::arrivate)
        poi();
    else
        attese.push_back({contesto, std::move(poi)});
}

} // namespace caratteri
