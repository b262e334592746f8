/*
 * Tests how the busy pointer depends on the Qt platform name. Wayland names get a still bitmap
 * cursor and every other name tested gets the animated Qt::WaitCursor. For the still pointer, the
 * pixmap's device pixel ratio, its 24×24 logical size and its opaque and clear pixels are checked
 * at several screen scales.
 */
#include "platform/busy_pointer.h"

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

using platform::BusyPointerMotion;

TEST(BusyPointer, IsStillOnWaylandAndAnimatedElsewhere) {
    const struct {
        const char* platform;
        BusyPointerMotion motion;
    } cases[] = {
        {"wayland", BusyPointerMotion::Still},
        {"wayland-egl", BusyPointerMotion::Still},
        {"xcb", BusyPointerMotion::Animated},
        {"offscreen", BusyPointerMotion::Animated},
    };
    for (const auto& c : cases) {
        const QString platform = QString::fromLatin1(c.platform);
        EXPECT_EQ(platform::busy_pointer_motion(platform), c.motion) << c.platform;
        // The cursor's shape has to agree with busy_pointer_motion, so the two functions cannot
        // choose differently for one platform.
        const Qt::CursorShape shape = platform::busy_pointer(platform, 1.0).shape();
        EXPECT_EQ(shape, c.motion == BusyPointerMotion::Still ? Qt::BitmapCursor : Qt::WaitCursor)
            << c.platform;
    }
}

// Wayland scales a pointer picture by a whole number, so a 1.5x screen gets the 2x drawing.
TEST(BusyPointer, StillPointerIsDrawnAtTheScreensDensity) {
    const struct {
        qreal screen_ratio;
        qreal picture_ratio;
    } cases[] = {{1.0, 1.0}, {1.5, 2.0}, {2.0, 2.0}, {3.0, 3.0}};
    for (const auto& c : cases) {
        // Every case uses "wayland", because only the still pointer carries a pixmap to measure.
        const QPixmap picture = platform::busy_pointer(u"wayland", c.screen_ratio).pixmap();
        EXPECT_EQ(picture.devicePixelRatio(), c.picture_ratio) << c.screen_ratio;
        EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(24, 24)) << c.screen_ratio;
        // Sand in its lower bulb, clear at its corners.
        const QImage image = picture.toImage();
        // Logical points are scaled to the pixmap's own pixels: at a 1.5 screen the picture is
        // drawn at 2, so (12,18) is read at (24,36).
        const auto scale = static_cast<int>(c.picture_ratio);
        EXPECT_EQ(image.pixelColor(12 * scale, 18 * scale).alpha(), 255) << c.screen_ratio;
        // Both opposite corners must be fully transparent at every scale.
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
        EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1).alpha(), 0);
    }
}

} // namespace
