/*
 * Paints the window's backdrop: a vertical three-stop gradient, two large radial glows, then
 * seeded scatters of soft lights and tiny stars, plus a heart outlined by stars. paint_night_sky
 * sets the order, and one Sequence feeds the bokeh first and the stars second, so a given seed
 * gives the same positions on every run. Each scattered light is tested against the keep_clear
 * rectangles and skipped if its bounding square touches one.
 */
#include "background.h"

#include "paint_utils.h"
#include "palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>

namespace art {
namespace {

void paint_gradient(QPainter& painter, QSize size) {
    QLinearGradient night(0, 0, 0, size.height());
    night.setColorAt(0.0, palette::kNightTop);
    night.setColorAt(0.45, palette::kNightMiddle);
    night.setColorAt(1.0, palette::kNightBottom);
    painter.fillRect(QRect(QPoint(0, 0), size), night);
}

// The outer stop keeps the hue and only drops alpha, so the edge fades out without darkening
// toward transparent black.
void paint_haze(QPainter& painter, QPointF centre, qreal radius, const QColor& colour) {
    QRadialGradient haze(centre, radius);
    haze.setColorAt(0.0, colour);
    haze.setColorAt(1.0, palette::with_alpha(colour, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(haze);
    painter.drawEllipse(centre, radius, radius);
}

// Tests the circle's bounding square, so a light whose square grazes an area is dropped even when
// the round shape would miss it; an empty list keeps every light.
bool is_clear(const QList<QRectF>& keep_clear, QPointF centre, qreal radius) {
    const QRectF spot(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    return std::none_of(keep_clear.begin(), keep_clear.end(),
                        [&spot](const QRectF& area) { return area.intersects(spot); });
}

void paint_bokeh(QPainter& painter, QSize size, paint::Sequence& random,
                 const QList<QRectF>& keep_clear) {
    for (int i = 0; i < 26; ++i) {
        const QPointF centre(random.between(0, size.width()), random.between(0, size.height()));
        const qreal radius = random.between(4, 26);
        const QColor tint = random.next() < 0.6 ? palette::kRose : palette::kGold;
        const int alpha = int(random.between(10, 28));
        // All four random values are drawn before this test, so a skipped light still uses up its
        // draws and the later lights and stars keep their places.
        if (!is_clear(keep_clear, centre, radius))
            continue;
        paint_haze(painter, centre, radius, palette::with_alpha(tint, alpha));
    }
}

void paint_stars(QPainter& painter, QSize size, paint::Sequence& random,
                 const QList<QRectF>& keep_clear) {
    for (int i = 0; i < 34; ++i) {
        const QPointF centre(random.between(0, size.width()), random.between(0, size.height()));
        const qreal radius = random.between(0.5, 1.3);
        const int alpha = int(random.between(50, 150));
        if (!is_clear(keep_clear, centre, radius))
            continue;
        painter.setBrush(palette::with_alpha(palette::kGoldLight, alpha));
        painter.drawEllipse(centre, radius, radius);
    }
}

} // namespace

void paint_night_sky(QPainter& painter, QSize size, std::uint32_t seed,
                     const QList<QRectF>& keep_clear) {
    paint_gradient(painter, size);
    paint_haze(painter, QPointF(size.width() / 2.0, size.height() * 0.06), size.width() * 0.62,
               palette::with_alpha(palette::kRose, 70));
    paint_haze(painter, QPointF(size.width() * 0.86, size.height() * 0.9), size.width() * 0.45,
               palette::with_alpha(palette::kGold, 22));
    paint::Sequence random(seed);
    paint_bokeh(painter, size, random, keep_clear);
    // paint_stars sets only a brush; the pen is cleared here because paint_haze clears it only
    // when a bokeh light is actually drawn.
    painter.setPen(Qt::NoPen);
    paint_stars(painter, size, random, keep_clear);
}

void paint_heart_constellation(QPainter& painter, const QRectF& area) {
    const QPainterPath outline = paint::heart(area);
    paint_haze(painter, area.center() + QPointF(0, 4), area.width() * 0.42,
               palette::with_alpha(palette::kRose, 34));
    constexpr int kStars = 16;
    QList<QPointF> stars;
    // Takes 16 points evenly spaced along the path length, from 0 to 15/16; the last point is not
    // repeated because drawPolygon closes the shape itself.
    for (int i = 0; i < kStars; ++i)
        stars.append(outline.pointAtPercent(double(i) / kStars));

    painter.setPen(QPen(palette::with_alpha(palette::kGold, 45), 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(QPolygonF(stars));

    painter.setPen(Qt::NoPen);
    for (int i = 0; i < kStars; ++i) {
        // Indices 0, 4, 8 and 12 become four larger, brighter stars; the other twelve are small.
        const qreal size = (i % 4 == 0) ? 4.5 : 2.2;
        painter.setBrush(palette::with_alpha(palette::kGoldLight, i % 4 == 0 ? 180 : 120));
        painter.drawPath(paint::sparkle(stars[i], size));
    }
}

} // namespace art
