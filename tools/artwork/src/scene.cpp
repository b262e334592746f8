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

constexpr std::uint32_t kSkySeed = 20240214u;

void paintTitle(QPainter& painter) {
    const QPointF anchor(250, 70);
    const QPainterPath title = paint::textPath(fonts::script(60), QStringLiteral("Heartsum"),
                                               anchor, paint::Align::Centre);
    paint::drawGlow(painter, title, palette::withAlpha(palette::kRose, 150), 12);
    QLinearGradient ink(0, anchor.y() - 44, 0, anchor.y() + 6);
    ink.setColorAt(0.0, palette::kGoldLight);
    ink.setColorAt(0.55, palette::kGold);
    ink.setColorAt(1.0, palette::kRoseLight);
    painter.fillPath(title, ink);
}

void paintDividerLine(QPainter& painter, qreal from, qreal to, qreal y) {
    QLinearGradient fade(from, y, to, y);
    fade.setColorAt(0.0, palette::withAlpha(palette::kGold, 0));
    fade.setColorAt(1.0, palette::withAlpha(palette::kGold, 150));
    painter.setPen(QPen(QBrush(fade), 1.0));
    painter.drawLine(QPointF(from, y), QPointF(to, y));
}

void paintTitleDivider(QPainter& painter) {
    const qreal y = 88.5;
    paintDividerLine(painter, 168, 240, y);
    paintDividerLine(painter, 332, 260, y);
    painter.setPen(Qt::NoPen);
    painter.fillPath(paint::heart(QRectF(244.5, 83.5, 11, 10)), palette::kRose);
}

void paintInstruction(QPainter& painter) {
    const QFont font = fonts::sans(13);
    const QColor ink = palette::withAlpha(palette::kCream, 225);
    paint::drawText(painter, font, ink, QPointF(250, 117),
                    QStringLiteral("Enter your first and last name, then your partner's,"),
                    paint::Align::Centre);
    paint::drawText(painter, font, ink, QPointF(250, 135),
                    QStringLiteral("and click GO to see how well the two of you match."),
                    paint::Align::Centre);
}

void paintFieldCaption(QPainter& painter, int rowTop, const QString& title) {
    const qreal right = layout::kCaptionRight;
    paint::drawText(painter, fonts::sans(12, QFont::Bold), palette::kCream,
                    QPointF(right, rowTop + 9), title, paint::Align::Right);
    paint::drawText(painter, fonts::sans(10, QFont::Normal, true), palette::kMuted,
                    QPointF(right, rowTop + 21), QStringLiteral("first and last"),
                    paint::Align::Right);
}

void paintFieldWell(QPainter& painter, const QRect& box) {
    const QRectF well = QRectF(box).adjusted(-3.5, -3.5, 3.5, 3.5);
    painter.setPen(QPen(palette::withAlpha(palette::kGold, 110), 1.0));
    painter.setBrush(palette::kBoxShade);
    painter.drawRoundedRect(well, 5, 5);
    painter.fillRect(box, palette::kBoxFill);
}

void paintNameRows(QPainter& painter) {
    paintFieldCaption(painter, layout::kFirstNameBoxRect.top(), QStringLiteral("Your name"));
    paintFieldCaption(painter, layout::kSecondNameBoxRect.top(), QStringLiteral("Partner's name"));
    paintFieldWell(painter, layout::kFirstNameBoxRect);
    paintFieldWell(painter, layout::kSecondNameBoxRect);
}

void paintResultPanel(QPainter& painter) {
    const QRectF panel = QRectF(layout::kResultPanel).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(palette::withAlpha(palette::kGold, 80), 1.0));
    painter.setBrush(QColor(0x0c, 0x03, 0x12, 165));
    painter.drawRoundedRect(panel, 14, 14);

    const QPointF anchor(layout::kReportLabelRect.left() + 2, layout::kReportLabelRect.top() - 8);
    const QPainterPath heading = paint::textPath(fonts::script(22), QStringLiteral("Your heartsum"),
                                                 anchor, paint::Align::Left);
    painter.fillPath(heading, palette::kGold);
    const qreal lineStart = heading.boundingRect().right() + 10;
    const qreal lineY = anchor.y() - 6.5;
    QLinearGradient fade(lineStart, lineY, layout::kReportLabelRect.right() - 4, lineY);
    fade.setColorAt(0.0, palette::withAlpha(palette::kGold, 140));
    fade.setColorAt(1.0, palette::withAlpha(palette::kGold, 0));
    painter.setPen(QPen(QBrush(fade), 1.0));
    painter.drawLine(QPointF(lineStart, lineY),
                     QPointF(layout::kReportLabelRect.right() - 4, lineY));
}

// Areas the scattered lights stay out of, so text and buttons sit on a calm background.
QList<QRectF> calmAreas() {
    auto padded = [](const QRect& rect) { return QRectF(rect).adjusted(-6, -6, 6, 6); };
    return {padded(layout::kResultPanel),       padded(layout::kFirstNameBoxRect),
            padded(layout::kSecondNameBoxRect), padded(layout::kGoButtonRect),
            padded(layout::kCreditButtonRect),  padded(layout::kMethodButtonRect)};
}

void paintControls(QPainter& painter, Lit lit) {
    paintGoButton(painter, layout::kGoButtonRect, lit == Lit::Go);
    paintResetButton(painter, layout::kResetButtonRect, lit == Lit::Reset);
    paintCredit(painter, layout::kCreditButtonRect, lit == Lit::Credit);
    paintCaptionStrip(painter, layout::kMethodButtonRect, lit == Lit::Caption);
}

void prepare(QPainter& painter) {
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
}

// What lies under every word and control, in the window and on the web alike.
void paintSky(QPainter& painter) {
    paintNightSky(painter, layout::kMainWindowSize, kSkySeed, calmAreas());
    paintHeartConstellation(painter, QRectF(318, 388, 122, 98));
}

} // namespace

QImage renderScreen(Lit lit, int scale) {
    QImage image = paint::canvas(layout::kMainWindowSize, scale);
    QPainter painter(&image);
    prepare(painter);
    paintSky(painter);
    paintTitle(painter);
    paintTitleDivider(painter);
    paintInstruction(painter);
    paintNameRows(painter);
    paintResultPanel(painter);
    paintControls(painter, lit);
    return image;
}

QImage renderWebBackdrop(int scale) {
    QImage image = paint::canvas(layout::kMainWindowSize, scale);
    QPainter painter(&image);
    prepare(painter);
    paintSky(painter);
    paintTitleDivider(painter);
    return image;
}

QImage renderWebGo(bool lit, int scale) {
    QImage image = renderWebBackdrop(scale);
    QPainter painter(&image);
    prepare(painter);
    paintGoButton(painter, layout::kGoButtonRect, lit, Caption::LeftOut);
    return image;
}

} // namespace art
