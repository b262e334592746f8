/*
 * Paints the four clickable pictures, each in a normal and a lit look. Every public function saves
 * the painter, clips to its rectangle and restores it at the end, so nothing spills past the
 * rectangle that is later cut out, and no pen, brush or clip leaks into the next control. The GO
 * button is built in layers: a halo, a gradient face with a gold rim, a gloss ellipse and an
 * optional shadowed label.
 */
#include "controls.h"

#include "fonts.h"
#include "paint_utils.h"
#include "palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace art {
namespace {

const QString kCaptionText = QStringLiteral("Name numerology: letter values, reduced to one digit");

// The first stop sits at inner/outer, so the colour stays solid up to the inner radius and fades
// to nothing at outer; for the unlit shadow, with inner 19.5 and outer 25.5, the stop is about
// 0.76.
void paint_halo(QPainter& painter, QPointF centre, qreal inner, qreal outer, const QColor& colour) {
    QRadialGradient halo(centre, outer);
    halo.setColorAt(inner / outer, colour);
    halo.setColorAt(1.0, palette::with_alpha(colour, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    painter.drawEllipse(centre, outer, outer);
}

QRadialGradient go_face(QPointF centre, qreal radius, bool lit) {
    // The focal point sits up and to the left of centre, which puts the bright spot of the face
    // there; the lit look uses the brighter of each pair of stop colours.
    QRadialGradient face(centre, radius, centre + QPointF(-radius * 0.35, -radius * 0.45));
    face.setColorAt(0.0, lit ? QColor(0xff, 0xd6, 0xe2) : QColor(0xf4, 0xaa, 0xc2));
    face.setColorAt(0.55, lit ? QColor(0xf0, 0x88, 0xac) : QColor(0xd6, 0x68, 0x8f));
    face.setColorAt(1.0, lit ? QColor(0xb8, 0x48, 0x7a) : QColor(0x94, 0x35, 0x5d));
    return face;
}

// Draws with whatever pen is current, so the caller clears the pen first.
void paint_go_shine(QPainter& painter, QPointF centre, qreal radius) {
    const QRectF shine(centre.x() - radius * 0.62, centre.y() - radius * 0.86, radius * 1.24,
                       radius * 0.78);
    QLinearGradient gloss(shine.topLeft(), shine.bottomLeft());
    gloss.setColorAt(0.0, QColor(255, 255, 255, 110));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setBrush(gloss);
    painter.drawEllipse(shine);
}

void paint_go_label(QPainter& painter, QPointF centre) {
    const QFont font = fonts::sans(18, QFont::Black);
    const QPointF baseline = centre + QPointF(0.5, 6.5);
    // A copy of the text, 1.2 lower and in a dark translucent colour, goes down first as a drop
    // shadow under the white face.
    painter.fillPath(paint::text_path(font, QStringLiteral("GO"), baseline + QPointF(0, 1.2),
                                      paint::Align::Centre),
                     QColor(0x5a, 0x14, 0x34, 120));
    painter.fillPath(paint::text_path(font, QStringLiteral("GO"), baseline, paint::Align::Centre),
                     Qt::white);
}

} // namespace

void paint_go_button(QPainter& painter, const QRect& rect, bool lit, Caption caption) {
    painter.save();
    painter.setClipRect(rect);
    const QPointF centre = QRectF(rect).center();
    const qreal radius = 21.5;
    // When lit, a rose glow reaches nearly to the rectangle's top and bottom; when unlit, a dark
    // shadow shifted 2 down takes its place. The face radius stays fixed at 21.5 in both looks.
    if (lit)
        paint_halo(painter, centre, radius - 1, rect.height() / 2.0 - 0.5,
                   palette::with_alpha(palette::kRoseLight, 190));
    else
        paint_halo(painter, centre + QPointF(0, 2), radius - 2, radius + 4, QColor(0, 0, 0, 120));
    painter.setPen(QPen(lit ? palette::kGoldLight : palette::kGold, lit ? 2.0 : 1.5));
    painter.setBrush(go_face(centre, radius, lit));
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(Qt::NoPen);
    paint_go_shine(painter, centre, radius);
    if (caption == Caption::Painted)
        paint_go_label(painter, centre);
    painter.restore();
}

void paint_reset_button(QPainter& painter, const QRect& rect, bool lit) {
    painter.save();
    painter.setClipRect(rect);
    // Insetting by half a pixel puts the 1-wide outline on pixel centres, and a corner radius of
    // half the height makes the ends fully round.
    const QRectF pill = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    const QColor border = lit ? palette::kGoldLight : palette::with_alpha(palette::kRose, 190);
    const QColor fill = lit ? palette::kRose : palette::with_alpha(palette::kRose, 46);
    painter.setPen(QPen(border, 1.0));
    painter.setBrush(fill);
    painter.drawRoundedRect(pill, pill.height() / 2.0, pill.height() / 2.0);
    QFont font = fonts::sans(9, QFont::Bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.9);
    // The baseline is a fixed 10.5 below the top and does not follow the pill's height.
    const QPointF baseline(pill.center().x() + 0.5, rect.top() + 10.5);
    paint::draw_text(painter, font, lit ? Qt::white : palette::kCream, baseline,
                     QStringLiteral("RESET"), paint::Align::Centre);
    painter.restore();
}

void paint_credit(QPainter& painter, const QRect& rect, bool lit) {
    painter.save();
    painter.setClipRect(rect);
    const QPointF anchor(rect.left() + 18, rect.top() + 52);
    const QPainterPath name = paint::text_path(fonts::script(38), QStringLiteral("Quillmoor"),
                                               anchor, paint::Align::Left);
    // Two glows, a wide rose one and then a tight gold one, lie under the name; they must come
    // before the fill to stay beneath it.
    if (lit) {
        paint::draw_glow(painter, name, palette::with_alpha(palette::kRose, 255), 10);
        paint::draw_glow(painter, name, palette::with_alpha(palette::kGoldLight, 150), 4);
    }
    paint::draw_text(
        painter, fonts::sans(11, QFont::Normal, true), lit ? palette::kGoldLight : palette::kMuted,
        QPointF(rect.left() + 20, rect.top() + 17), QStringLiteral("made by"), paint::Align::Left);
    // The vertical gradient runs from 28 above the name's baseline to 4 below it, so the ink
    // changes colour from top to bottom.
    QLinearGradient ink(0, anchor.y() - 28, 0, anchor.y() + 4);
    ink.setColorAt(0.0, lit ? QColor(0xff, 0xf4, 0xdc) : palette::kGoldLight);
    ink.setColorAt(1.0, lit ? palette::kGoldLight : palette::kGoldDeep);
    painter.fillPath(name, ink);
    painter.restore();
}

void paint_caption_strip(QPainter& painter, const QRect& rect, bool lit) {
    painter.save();
    painter.setClipRect(rect);
    // Insetting 2.5 at the top and bottom makes the strip thinner than its rectangle.
    const QRectF strip = QRectF(rect).adjusted(0.5, 2.5, -0.5, -2.5);
    painter.setPen(QPen(palette::with_alpha(palette::kGold, lit ? 170 : 60), 1.0));
    painter.setBrush(lit ? palette::with_alpha(palette::kGold, 38) : QColor(255, 255, 255, 12));
    painter.drawRoundedRect(strip, strip.height() / 2.0, strip.height() / 2.0);
    const QPointF baseline(strip.center().x(), rect.top() + 16.5);
    paint::draw_text(painter, fonts::sans(10, QFont::Normal, true),
                     lit ? palette::kGoldLight : palette::kMuted, baseline, kCaptionText,
                     paint::Align::Centre);
    painter.restore();
}

} // namespace art
