// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/icona_a_richiesta.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <map>
#include <utility>

namespace {

// Each side's picture is read on its first request and kept in m_lette for the engine's life, so
// later requests for that side cost no reading.
class MotoreARichiesta final : public QIconEngine {
public:
    MotoreARichiesta(QString modello, std::vector<int> lati)
        : m_modello(std::move(modello))
        , m_lati(std::move(lati)) {
        // Sorted so that lato_per's lower_bound finds the smallest side that fits and back() is
        // the biggest.
        std::ranges::sort(m_lati);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        QPixmap p = letta(lato_per(size));
        // Only ever scaled down: a picture smaller than the request, the biggest side, is given at
        // its own size.
        if (p.width() > size.width() || p.height() > size.height())
            p = p.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // Disabled, active and selected looks come from the style, using the application palette;
        // a picture that could not be read stays null and is not passed on.
        if (mode != QIcon::Normal && !p.isNull()) {
            QStyleOption opzioni;
            opzioni.palette = QApplication::palette();
            p = QApplication::style()->generatedIconPixmap(mode, p, &opzioni);
        }
        return p;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int lato = lato_per(size);
        // Example with sides 16, 32 and 48: asked for 20x20 it picks 32 and reports 20x20; asked
        // for 64x64 it picks 48 and reports 48x48.
        return QSize(lato, lato).scaled(size.boundedTo(QSize(lato, lato)), Qt::KeepAspectRatio);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> misure;
        for (const int lato : m_lati)
            misure.append(QSize(lato, lato));
        return misure;
    }

    void paint(QPainter* pittore, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        // The rect is in logical pixels, so on a display with ratio 2 a 16x16 rect asks for the
        // 32x32 picture.
        const qreal rapporto = pittore->device() ? pittore->device()->devicePixelRatioF() : 1.0;
        pittore->drawPixmap(rect, pixmap((QSizeF(rect.size()) * rapporto).toSize(), mode, state));
    }

    QIconEngine* clone() const override { return new MotoreARichiesta(*this); }

private:
    int lato_per(const QSize& misura) const {
        const int richiesto = std::max(misura.width(), misura.height());
        // The larger of width and height decides, so a non-square request gets a picture covering
        // both.
        const auto it = std::ranges::lower_bound(m_lati, richiesto);
        return it != m_lati.end() ? *it : m_lati.back();
    }

    const QPixmap& letta(int lato) {
        // The entry is made once per side, so a picture that failed to load stays cached as null
        // and is not read again.
        auto [it, nuova] = m_lette.try_emplace(lato);
        if (nuova)
            it->second = QPixmap(m_modello.arg(lato));
        return it->second;
    }

    QString m_modello;
    std::vector<int> m_lati;
    std::map<int, QPixmap> m_lette;
};

} // namespace

QIcon icona_a_richiesta(const QString& modello, std::vector<int> lati) {
    return QIcon(new MotoreARichiesta(modello, std::move(lati)));
}
