/*
 * Renders the splash picture into an image at `scale` pixels per window pixel: a seeded night sky,
 * a faint gold frame, a rose heart holding a white sum sign, and the title with two lines of text
 * under it. render_splash is the only entry point. It turns on antialiasing once, then paints sky,
 * frame, emblem and wordmark in that order, each over the one before, so reordering them changes
 * what covers what. The helpers place everything in window pixels inside kVisible, a rectangle the
 * size of the splash window.
 */
#include "splash.h"

#include "background.h"
#include "fonts.h"
#include "layout.h"
#include "paint_utils.h"
#include "palette.h"

#include <QLinearGradient>
#include <QPainter>

namespace art {
namespace {

constexpr std::uint32_t kSplashSeed = 7091u;
const QRectF kVisible(QPointF(0, 0), QSizeF(layout::kSplashWindowSize));

// The sum sign drawn inside the heart, matching the icon.
QPainterPath sum_sign(const QRectF& box) {
    // Starts at the top right, runs to the top left, in to a point 52% across at mid-height, out
    // to the bottom left and along to the bottom right, leaving the shape open; on a 58-wide box
    // starting at x 0 the inner point sits at x 30.16.
    QPainterPath path(box.topRight());
    path.lineTo(box.topLeft());
    path.lineTo(box.left() + box.width() * 0.52, box.center().y());
    path.lineTo(box.bottomLeft());
    path.lineTo(box.bottomRight());
    return path;
}

void paint_frame(QPainter& painter) {
    painter.setPen(QPen(palette::with_alpha(palette::kGold, 90), 1.0));
    painter.setBrush(Qt::NoBrush);
    // Inset by 7.5 on every side, so on a 248-pixel window the frame runs from 7.5 to 240.5, with
    // 12-pixel corners.
    painter.drawRoundedRect(kVisible.adjusted(7.5, 7.5, -7.5, -7.5), 12, 12);
}

void paint_emblem(QPainter& painter, const QRectF& box) {
    const QPainterPath outline = paint::heart(box);
    paint::draw_glow(painter, outline, palette::with_alpha(palette::kRose, 170), 10);
    QLinearGradient rose(0, box.top(), 0, box.bottom());
    rose.setColorAt(0.0, QColor(0xf7, 0xad, 0xc6));
    rose.setColorAt(0.55, QColor(0xdc, 0x6f, 0x96));
    rose.setColorAt(1.0, QColor(0xa2, 0x41, 0x6a));
    painter.setPen(QPen(palette::kGold, 2.0));
    painter.setBrush(rose);
    painter.drawPath(outline);

    // The sign is placed on a 208-unit grid across the heart's width. With the 80-wide box from
    // render_splash, one unit is about 0.385, so the sign's box starts about 29.2 right and 25.4
    // down from the heart's corner, is about 22.3 by 24.6, and is stroked about 6.5 wide.
    const qreal unit = box.width() / 208.0;
    const QRectF sign(box.left() + 76 * unit, box.top() + 66 * unit, 58 * unit, 64 * unit);
    QPen stroke(Qt::white, 17 * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(stroke);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(sum_sign(sign));
}

void paint_wordmark(QPainter& painter) {
    const qreal centre = kVisible.center().x();
    const QPainterPath title = paint::text_path(fonts::script(50), QStringLiteral("Heartsum"),
                                                QPointF(centre, 170), paint::Align::Centre);
    paint::draw_glow(painter, title, palette::with_alpha(palette::kRose, 120), 9);
    // The gradient spans y 132 to 174, around the title's baseline at 170, so light gold tops the
    // letters and rose reaches their foot.
    QLinearGradient ink(0, 132, 0, 174);
    ink.setColorAt(0.0, palette::kGoldLight);
    ink.setColorAt(0.55, palette::kGold);
    ink.setColorAt(1.0, palette::kRoseLight);
    painter.fillPath(title, ink);
    paint::draw_text(painter, fonts::sans(11, QFont::Normal, true), palette::kMuted,
                     QPointF(centre, 194), QStringLiteral("how well do your names match?"),
                     paint::Align::Centre);
    paint::draw_text(painter, fonts::sans(12, QFont::Bold), palette::kGold, QPointF(centre, 222),
                     QStringLiteral("by Quillmoor"), paint::Align::Centre);
}

} // namespace

QImage render_splash(int scale) {
    QImage image = paint::canvas(layout::kSplashSize, scale);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    paint_night_sky(painter, layout::kSplashSize, kSplashSeed);
    paint_frame(painter);
    // An 80 by 73 box centred across the window, 34 pixels from the top; on a 248-wide window its
    // left edge is at 84.
    paint_emblem(painter, QRectF(kVisible.center().x() - 40, 34, 80, 73));
    paint_wordmark(painter);
    return image;
}

} // namespace art
