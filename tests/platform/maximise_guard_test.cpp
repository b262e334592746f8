#include "platform/maximise_guard.h"

#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

void show_guarded(QWidget& window) {
    platform::keep_fixed_size_when_maximised(window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
}

// A maximise asked of the window system directly, as the title bar Qt draws under Wayland asks
// it: the offscreen platform, like a compositor, gives the window the screen and then reports
// the state.
TEST(MaximiseGuard, BringsAFixedSizeWindowBackToItsSize) {
    QWidget window;
    window.setFixedSize(500, 500);
    show_guarded(window);

    QWindow& handle = *window.windowHandle();
    handle.setWindowStates(Qt::WindowMaximized);

    // Normal again and fixed again, for the next time.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return handle.windowStates() == Qt::WindowNoState &&
               window.minimumSize() == window.maximumSize();
    }));
    EXPECT_EQ(window.size(), QSize(500, 500));
    EXPECT_FALSE(window.isMaximized());
}

TEST(MaximiseGuard, LeavesAResizableWindowMaximised) {
    QWidget window;
    window.resize(300, 200);
    show_guarded(window);

    window.windowHandle()->setWindowStates(Qt::WindowMaximized);

    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isMaximized(); }));
    QTest::qWait(50);
    EXPECT_TRUE(window.isMaximized());
}

} // namespace
