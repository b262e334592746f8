#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <cstdint>

class QBrush;
class QPainter;

namespace paint {

enum class Align { Left, Centre, Right };

// Small, fixed pseudo-random sequence so every run scatters the same decoration.
class Sequence {
public:
    explicit Sequence(std::uint32_t seed) : state_(seed) {}
    double next(); // in [0, 1)
    double between(double low, double high) { return low + (high - low) * next(); }

private:
    std::uint32_t state_;
};

QPainterPath heart(const QRectF& box);
QPainterPath sparkle(QPointF centre, qreal radius);

// Outline of a text line whose baseline starts, centres or ends at `anchor`.
QPainterPath text_path(const QFont& font, const QString& text, QPointF anchor, Align align);

// Hinted, anti-aliased text for small sizes.
void draw_text(QPainter& painter, const QFont& font, const QColor& colour, QPointF anchor,
               const QString& text, Align align);
qreal text_width(const QFont& font, const QString& text);

// A soft halo: the path is filled, blurred by `radius` pixels and laid under whatever comes next.
void draw_glow(QPainter& painter, const QPainterPath& path, const QColor& colour, int radius);

QImage blurred(const QImage& image, int radius);

// An opaque picture of `size` points at `scale` pixels to the point: a painter on it draws in
// points, so one scene paints at every density.
QImage canvas(QSize size, int scale);

} // namespace paint
