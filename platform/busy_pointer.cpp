#include "platform/busy_pointer.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QWidget>
#include <cmath>

namespace platform {
namespace {

constexpr int kPointerSize = 24; // device-independent pixels, the usual pointer theme size

// An hourglass with sand in its lower half, drawn for a whole-number density, since Wayland
// scales pointer pictures by whole numbers only.
QPixmap hourglass_picture(qreal device_pixel_ratio) {
    const qreal density = std::max(1.0, std::ceil(device_pixel_ratio));
    QPixmap picture(QSize(kPointerSize, kPointerSize) * density);
    picture.setDevicePixelRatio(density);
    picture.fill(Qt::transparent);

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath glass;
    glass.moveTo(6, 3);
    glass.lineTo(18, 3);
    glass.lineTo(12.8, 12);
    glass.lineTo(18, 21);
    glass.lineTo(6, 21);
    glass.lineTo(11.2, 12);
    glass.closeSubpath();
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(Qt::white);
    painter.drawPath(glass);

    QPainterPath sand;
    sand.moveTo(8.5, 19.5);
    sand.lineTo(15.5, 19.5);
    sand.lineTo(12, 14.5);
    sand.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x80, 0x60, 0x30));
    painter.drawPath(sand);
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(5, 3), QPointF(19, 3));
    painter.drawLine(QPointF(5, 21), QPointF(19, 21));
    return picture;
}

} // namespace

// Qt 6.4's Wayland client frees the frame callback of an animated pointer from inside that
// callback, when its frame timer fires before the compositor's repaint (qtwayland bug
// "use-after-free with animated cursors"): programs crash under the splash's wait pointer. A
// single still frame asks for no frame callbacks. Qt 6.5.4, 6.6.1 and 6.7.0 carry the repair;
// once Heartsum requires one of those, every platform can have the animated pointer again.
BusyPointerMotion busy_pointer_motion(QStringView platform_name) {
    return platform_name.startsWith(u"wayland") ? BusyPointerMotion::Still
                                                : BusyPointerMotion::Animated;
}

QCursor busy_pointer(QStringView platform_name, qreal device_pixel_ratio) {
    if (busy_pointer_motion(platform_name) == BusyPointerMotion::Animated) {
        return QCursor(Qt::WaitCursor);
    }
    return QCursor(hourglass_picture(device_pixel_ratio));
}

void show_busy_pointer(QWidget& window) {
    window.setCursor(busy_pointer(QGuiApplication::platformName(), window.devicePixelRatioF()));
}

} // namespace platform
