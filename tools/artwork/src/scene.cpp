/*
 * Composes the whole window picture and the web page's pictures from the background, control and
 * text helpers. render_screen paints back to front in a fixed order: sky, title, divider,
 * instruction, name rows, result panel and controls. At most the control named by lit appears in
 * its lit look. The web renders reuse the same sky and divider, and render_web_go adds a GO button
 * without its caption on top. All drawing is done in points on a canvas of the given scale.
 */
#include "scene.h"

#include "background.h"
#include "controls.h"
#include "fonts.h"
#include "layout.h"
#include "paint_utils.h"
#include "palette.h"

#include <QLinearGradient>
#include <QPainter>

namespace art {
namespace {

// A fixed seed makes every render scatter identical lights, so a button cut from a lit render
// matches the sky around it in the normal screen.
constexpr std::uint32_t kSkySeed = 20240214u;

void paint_title(QPainter& painter) {
    const QPointF anchor(250, 70);
    const QPainterPath title = paint::text_path(fonts::script(60), QStringLiteral("Heartsum"),
                                                anchor, paint::Align::Centre);
    // The glow goes down before the ink so that the title sits on top of its halo.
    paint::draw_glow(painter, title, palette::with_alpha(palette::kRose, 150), 12);
    // The ink gradient spans from 44 above the baseline to 6 below it, running from gold at the
    // top to rose at the bottom.
    QLinearGradient ink(0, anchor.y() - 44, 0, anchor.y() + 6);
    ink.setColorAt(0.0, palette::kGoldLight);
    ink.setColorAt(0.55, palette::kGold);
    ink.setColorAt(1.0, palette::kRoseLight);
    painter.fillPath(title, ink);
}

void paint_divider_line(QPainter& painter, qreal from, qreal to, qreal y) {
    QLinearGradient fade(from, y, to, y);
    fade.setColorAt(0.0, palette::with_alpha(palette::kGold, 0));
    fade.setColorAt(1.0, palette::with_alpha(palette::kGold, 150));
    painter.setPen(QPen(QBrush(fade), 1.0));
    painter.drawLine(QPointF(from, y), QPointF(to, y));
}

void paint_title_divider(QPainter& painter) {
    const qreal y = 88.5;
    // The two lines run toward the centre from each side, with the right one drawn from 332 back
    // to 260, so each is brightest next to the small heart that spans 244.5 to 255.5.
    paint_divider_line(painter, 168, 240, y);
    paint_divider_line(painter, 332, 260, y);
    painter.setPen(Qt::NoPen);
    painter.fillPath(paint::heart(QRectF(244.5, 83.5, 11, 10)), palette::kRose);
}

void paint_instruction(QPainter& painter) {
    const QFont font = fonts::sans(13);
    const QColor ink = palette::with_alpha(palette::kCream, 225);
    paint::draw_text(painter, font, ink, QPointF(250, 117),
                     QStringLiteral("Enter your first and last name, then your partner's,"),
                     paint::Align::Centre);
    paint::draw_text(painter, font, ink, QPointF(250, 135),
                     QStringLiteral("and click GO to see how well the two of you match."),
                     paint::Align::Centre);
}

void paint_field_caption(QPainter& painter, int row_top, const QString& title) {
    // Captions are right-aligned to one edge so they end just left of the name boxes; the title
    // baseline sits 9 below the row top and the hint baseline 21 below.
    const qreal right = layout::kCaptionRight;
    paint::draw_text(painter, fonts::sans(12, QFont::Bold), palette::kCream,
                     QPointF(right, row_top + 9), title, paint::Align::Right);
    paint::draw_text(painter, fonts::sans(10, QFont::Normal, true), palette::kMuted,
                     QPointF(right, row_top + 21), QStringLiteral("first and last"),
                     paint::Align::Right);
}

void paint_field_well(QPainter& painter, const QRect& box) {
    // The shaded well is drawn 3.5 larger on every side, then the box is filled over it, which
    // leaves a rim.
    const QRectF well = QRectF(box).adjusted(-3.5, -3.5, 3.5, 3.5);
    painter.setPen(QPen(palette::with_alpha(palette::kGold, 110), 1.0));
    painter.setBrush(palette::kBoxShade);
    painter.drawRoundedRect(well, 5, 5);
    painter.fillRect(box, palette::kBoxFill);
}

void paint_name_rows(QPainter& painter) {
    paint_field_caption(painter, layout::kFirstNameBoxRect.top(), QStringLiteral("Your name"));
    paint_field_caption(painter, layout::kSecondNameBoxRect.top(),
                        QStringLiteral("Partner's name"));
    paint_field_well(painter, layout::kFirstNameBoxRect);
    paint_field_well(painter, layout::kSecondNameBoxRect);
}

void paint_result_panel(QPainter& painter) {
    const QRectF panel = QRectF(layout::kResultPanel).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(palette::with_alpha(palette::kGold, 80), 1.0));
    painter.setBrush(QColor(0x0c, 0x03, 0x12, 165));
    painter.drawRoundedRect(panel, 14, 14);

    // The heading's baseline sits 8 above the report label. The rule starts 10 past the heading's
    // measured right edge, so it follows the heading at whatever width the font gives it.
    const QPointF anchor(layout::kReportLabelRect.left() + 2, layout::kReportLabelRect.top() - 8);
    const QPainterPath heading = paint::text_path(
        fonts::script(22), QStringLiteral("Your heartsum"), anchor, paint::Align::Left);
    painter.fillPath(heading, palette::kGold);
    const qreal line_start = heading.boundingRect().right() + 10;
    const qreal line_y = anchor.y() - 6.5;
    QLinearGradient fade(line_start, line_y, layout::kReportLabelRect.right() - 4, line_y);
    fade.setColorAt(0.0, palette::with_alpha(palette::kGold, 140));
    fade.setColorAt(1.0, palette::with_alpha(palette::kGold, 0));
    painter.setPen(QPen(QBrush(fade), 1.0));
    painter.drawLine(QPointF(line_start, line_y),
                     QPointF(layout::kReportLabelRect.right() - 4, line_y));
}

// Areas the scattered lights stay out of, so text and buttons sit on a calm background.
QList<QRectF> calm_areas() {
    // Each area grows by 6 on every side, so lights near the edges stay off as well.
    auto padded = [](const QRect& rect) { return QRectF(rect).adjusted(-6, -6, 6, 6); };
    return {padded(layout::kResultPanel),       padded(layout::kFirstNameBoxRect),
            padded(layout::kSecondNameBoxRect), padded(layout::kGoButtonRect),
            padded(layout::kCreditButtonRect),  padded(layout::kMethodButtonRect)};
}

void paint_controls(QPainter& painter, Lit lit) {
    // Each control is compared against lit, so Lit::Nothing draws all of them in the normal look.
    paint_go_button(painter, layout::kGoButtonRect, lit == Lit::Go);
    paint_reset_button(painter, layout::kResetButtonRect, lit == Lit::Reset);
    paint_credit(painter, layout::kCreditButtonRect, lit == Lit::Credit);
    paint_caption_strip(painter, layout::kMethodButtonRect, lit == Lit::Caption);
}

void prepare(QPainter& painter) {
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
}

// What lies under every word and control, in the window and on the web alike.
void paint_sky(QPainter& painter) {
    paint_night_sky(painter, layout::kMainWindowSize, kSkySeed, calm_areas());
    paint_heart_constellation(painter, QRectF(318, 388, 122, 98));
}

} // namespace

// Later calls paint over earlier ones, so the sky must come first and the controls last.
QImage render_screen(Lit lit, int scale) {
    QImage image = paint::canvas(layout::kMainWindowSize, scale);
    QPainter painter(&image);
    prepare(painter);
    paint_sky(painter);
    paint_title(painter);
    paint_title_divider(painter);
    paint_instruction(painter);
    paint_name_rows(painter);
    paint_result_panel(painter);
    paint_controls(painter, lit);
    return image;
}

QImage render_web_backdrop(int scale) {
    QImage image = paint::canvas(layout::kMainWindowSize, scale);
    QPainter painter(&image);
    prepare(painter);
    paint_sky(painter);
    paint_title_divider(painter);
    return image;
}

// Starts from the backdrop rather than the full screen, so the cut-out GO picture carries only
// sky, divider and button.
QImage render_web_go(bool lit, int scale) {
    QImage image = render_web_backdrop(scale);
    QPainter painter(&image);
    prepare(painter);
    paint_go_button(painter, layout::kGoButtonRect, lit, Caption::LeftOut);
    return image;
}

} // namespace art
