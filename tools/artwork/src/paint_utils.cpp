/*
 * Drawing helpers shared by every picture: a repeatable number sequence, heart and sparkle
 * outlines, anchored text and a blurred glow. The text helpers share aligned_start, so text paths
 * and drawn text line up the same way. draw_glow renders the path into an off-screen layer at the
 * painter's pixel density and blurs it with blurred, which runs three rounds of box_pass in each
 * direction. It then paints the result back.
 */
#include "paint_utils.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <vector>

namespace paint {

double Sequence::next() {
    // A linear congruential step whose unsigned arithmetic wraps modulo 2^32. The top 24 bits
    // become the fraction: seed 1 gives state 1015568748, which shifts down to 3967065, and
    // 3967065 / 16777216 is about 0.2365.
    state_ = state_ * 1664525u + 1013904223u;
    return double(state_ >> 8) / double(1u << 24);
}

QPainterPath heart(const QRectF& box) {
    auto at = [&box](qreal x, qreal y) {
        return QPointF(box.left() + x * box.width(), box.top() + y * box.height());
    };
    // Starts at the top notch, sweeps the left lobe down to the tip at the bottom centre, then
    // mirrors up the right lobe back to the notch; the at helper stretches these unit coordinates
    // to any box.
    QPainterPath path(at(0.5, 0.25));
    path.cubicTo(at(0.38, 0.03), at(0.0, 0.02), at(0.0, 0.32));
    path.cubicTo(at(0.0, 0.58), at(0.3, 0.76), at(0.5, 1.0));
    path.cubicTo(at(0.7, 0.76), at(1.0, 0.58), at(1.0, 0.32));
    path.cubicTo(at(1.0, 0.02), at(0.62, 0.03), at(0.5, 0.25));
    path.closeSubpath();
    return path;
}

QPainterPath sparkle(QPointF centre, qreal radius) {
    // Control points at 18% of the radius pull each side in toward the centre, giving a
    // four-pointed star.
    const qreal waist = radius * 0.18;
    QPainterPath path(centre + QPointF(0, -radius));
    path.quadTo(centre + QPointF(waist, -waist), centre + QPointF(radius, 0));
    path.quadTo(centre + QPointF(waist, waist), centre + QPointF(0, radius));
    path.quadTo(centre + QPointF(-waist, waist), centre + QPointF(-radius, 0));
    path.quadTo(centre + QPointF(-waist, -waist), centre + QPointF(0, -radius));
    path.closeSubpath();
    return path;
}

qreal text_width(const QFont& font, const QString& text) {
    return QFontMetricsF(font).horizontalAdvance(text);
}

// Shifts the anchor left by all or half of the advance width: a text 100 wide, centred on x = 250,
// starts at 200.
static QPointF aligned_start(const QFont& font, const QString& text, QPointF anchor, Align align) {
    const qreal width = text_width(font, text);
    if (align == Align::Centre)
        return anchor - QPointF(width / 2.0, 0);
    if (align == Align::Right)
        return anchor - QPointF(width, 0);
    return anchor;
}

QPainterPath text_path(const QFont& font, const QString& text, QPointF anchor, Align align) {
    QPainterPath path;
    path.addText(aligned_start(font, text, anchor, align), font, text);
    return path;
}

void draw_text(QPainter& painter, const QFont& font, const QColor& colour, QPointF anchor,
               const QString& text, Align align) {
    painter.save();
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(aligned_start(font, text, anchor, align), text);
    painter.restore();
}

// One horizontal and one vertical box pass over premultiplied ARGB.
static void box_pass(const QImage& source, QImage& target, int radius, bool horizontal) {
    const int width = source.width();
    const int height = source.height();
    const int lines = horizontal ? height : width;
    const int length = horizontal ? width : height;
    const int span = 2 * radius + 1;
    std::vector<int> sums(4);
    // Each line keeps a running sum over a window of 2 * radius + 1 pixels; indices outside the
    // line are clamped, so the edge pixels repeat.
    for (int line = 0; line < lines; ++line) {
        auto pixel = [&](int i) -> QRgb {
            const int clamped = std::clamp(i, 0, length - 1);
            return horizontal ? reinterpret_cast<const QRgb*>(source.constScanLine(line))[clamped]
                              : reinterpret_cast<const QRgb*>(source.constScanLine(clamped))[line];
        };
        std::fill(sums.begin(), sums.end(), 0);
        for (int i = -radius; i <= radius; ++i) {
            const QRgb p = pixel(i);
            sums[0] += qAlpha(p), sums[1] += qRed(p), sums[2] += qGreen(p), sums[3] += qBlue(p);
        }
        // Writes the average, then slides the window one step by adding the pixel that enters on
        // the right and dropping the one that leaves on the left; with radius 1 each output
        // averages 3 pixels.
        for (int i = 0; i < length; ++i) {
            const QRgb out = qRgba(sums[1] / span, sums[2] / span, sums[3] / span, sums[0] / span);
            if (horizontal)
                reinterpret_cast<QRgb*>(target.scanLine(line))[i] = out;
            else
                reinterpret_cast<QRgb*>(target.scanLine(i))[line] = out;
            const QRgb gone = pixel(i - radius);
            const QRgb come = pixel(i + radius + 1);
            sums[0] += qAlpha(come) - qAlpha(gone);
            sums[1] += qRed(come) - qRed(gone);
            sums[2] += qGreen(come) - qGreen(gone);
            sums[3] += qBlue(come) - qBlue(gone);
        }
    }
}

QImage blurred(const QImage& image, int radius) {
    QImage current = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage scratch(current.size(), QImage::Format_ARGB32_Premultiplied);
    // Uses three box blurs at half the radius each. Radius 1 would halve to 0, so it is raised to
    // 1, and radius 24 gives windows 25 wide.
    const int pass_radius = std::max(1, radius / 2);
    for (int pass = 0; pass < 3; ++pass) {
        box_pass(current, scratch, pass_radius, true);
        box_pass(scratch, current, pass_radius, false);
    }
    return current;
}

QImage canvas(QSize size, int scale) {
    // The pixel size is multiplied but the ratio is recorded, so drawing coordinates stay in
    // points.
    QImage image(size * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    return image;
}

// The halo is blurred at the density of the picture being painted, so a 2x picture gets a halo
// of the same size in points with twice the pixels.
void draw_glow(QPainter& painter, const QPainterPath& path, const QColor& colour, int radius) {
    // The layer is padded by twice the radius on each side so the blurred edge is not cut off.
    const QRect area = path.boundingRect().toAlignedRect().adjusted(-2 * radius, -2 * radius,
                                                                    2 * radius, 2 * radius);
    const int scale = int(painter.device()->devicePixelRatio());
    QImage layer(area.size() * scale, QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(scale);
    layer.fill(Qt::transparent);
    {
        QPainter layer_painter(&layer);
        layer_painter.setRenderHint(QPainter::Antialiasing);
        layer_painter.translate(-area.topLeft());
        layer_painter.fillPath(path, colour);
    }
    // On a 2x painter, radius 12 becomes 24 device pixels here.
    QImage halo = blurred(layer, radius * scale);
    // The ratio is set on the result so that drawImage sizes it in points and it lands back over
    // area.
    halo.setDevicePixelRatio(scale);
    painter.drawImage(area.topLeft(), halo);
}

} // namespace paint
