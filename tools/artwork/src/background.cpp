#include "background.h"

#include "paint_utils.h"
#include "palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>

namespace art {
namespace {

void paintGradient(QPainter& painter, QSize size) {
    QLinearGradient night(0, 0, 0, size.height());
    night.setColorAt(0.0, palette::kNightTop);
    night.setColorAt(0.45, palette::kNightMiddle);
    night.setColorAt(1.0, palette::kNightBottom);
    painter.fillRect(QRect(QPoint(0, 0), size), night);
}

void paintHaze(QPainter& painter, QPointF centre, qreal radius, const QColor& colour) {
    QRadialGradient haze(centre, radius);
    haze.setColorAt(0.0, colour);
    haze.setColorAt(1.0, palette::withAlpha(colour, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(haze);
    painter.drawEllipse(centre, radius, radius);
}

bool isClear(const QList<QRectF>& keepClear, QPointF centre, qreal radius) {
    const QRectF spot(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    return std::none_of(keepClear.begin(), keepClear.end(),
                        [&spot](const QRectF& area) { return area.intersects(spot); });
}

void paintBokeh(QPainter& painter, QSize size, paint::Sequence& random,
                const QList<QRectF>& keepClear) {
    for (int i = 0; i < 26; ++i) {
        const QPointF centre(random.between(0, size.width()), random.between(0, size.height()));
        const qreal radius = random.between(4, 26);
        const QColor tint = random.next() < 0.6 ? palette::kRose : palette::kGold;
        const int alpha = int(random.between(10, 28));
        if (!isClear(keepClear, centre, radius))
            continue;
        paintHaze(painter, centre, radius, palette::withAlpha(tint, alpha));
    }
}

void paintStars(QPainter& painter, QSize size, paint::Sequence& random,
                const QList<QRectF>& keepClear) {
    for (int i = 0; i < 34; ++i) {
        const QPointF centre(random.between(0, size.width()), random.between(0, size.height()));
        const qreal radius = random.between(0.5, 1.3);
        const int alpha = int(random.between(50, 150));
        if (!isClear(keepClear, centre, radius))
            continue;
        painter.setBrush(palette::withAlpha(palette::kGoldLight, alpha));
        painter.drawEllipse(centre, radius, radius);
    }
}

} // namespace

void paintNightSky(QPainter& painter, QSize size, std::uint32_t seed,
                   const QList<QRectF>& keepClear) {
    paintGradient(painter, size);
    paintHaze(painter, QPointF(size.width() / 2.0, size.height() * 0.06), size.width() * 0.62,
              palette::withAlpha(palette::kRose, 70));
    paintHaze(painter, QPointF(size.width() * 0.86, size.height() * 0.9), size.width() * 0.45,
              palette::withAlpha(palette::kGold, 22));
    paint::Sequence random(seed);
    paintBokeh(painter, size, random, keepClear);
    painter.setPen(Qt::NoPen);
    paintStars(painter, size, random, keepClear);
}

void paintHeartConstellation(QPainter& painter, const QRectF& area) {
    const QPainterPath outline = paint::heart(area);
    paintHaze(painter, area.center() + QPointF(0, 4), area.width() * 0.42,
              palette::withAlpha(palette::kRose, 34));
    constexpr int kStars = 16;
    QList<QPointF> stars;
    for (int i = 0; i < kStars; ++i)
        stars.append(outline.pointAtPercent(double(i) / kStars));

    painter.setPen(QPen(palette::withAlpha(palette::kGold, 45), 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(QPolygonF(stars));

    painter.setPen(Qt::NoPen);
    for (int i = 0; i < kStars; ++i) {
        const qreal size = (i % 4 == 0) ? 4.5 : 2.2;
        painter.setBrush(palette::withAlpha(palette::kGoldLight, i % 4 == 0 ? 180 : 120));
        painter.drawPath(paint::sparkle(stars[i], size));
    }
}

} // namespace art
