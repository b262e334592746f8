/*
 * Centres top-level windows on the primary screen's available area, frame included; when a framed
 * window's margins are not yet known, a CentreWhenFramed filter centres it again at the first Move
 * or Show that reports them, then removes itself.
 */
#include "ui/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

QMargins frame_margins(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    // A window with no native handle has no margins, which reads as not yet framed.
    return handle != nullptr ? handle->frameMargins() : QMargins();
}

void place_in_the_middle(QWidget& window, const QMargins& frame) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    // For a top-level window, move() places the frame's top-left corner.
    window.move(centred_frame_position(screen->availableGeometry(), window.size(), frame));
}

// Watches the window until its frame is known, then centres it once more and leaves.
class CentreWhenFramed : public QObject {
public:
    explicit CentreWhenFramed(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Move || event->type() == QEvent::Show) {
            const QMargins frame = frame_margins(window_);
            if (!frame.isNull()) {
                place_in_the_middle(window_, frame);
                // Uses deleteLater because this filter is still running inside the current call.
                deleteLater();
            }
        }
        return false;
    }

private:
    QWidget& window_;
};

} // namespace

// Example: an area of 1920x1040 at 0,0, a 400x300 client and a frame of 8 at the sides and bottom
// and 31 on top give a 416x339 whole with its top-left at (752, 350).
QPoint centred_frame_position(const QRect& area, const QSize& client, const QMargins& frame) {
    QRect whole(QPoint(), client.grownBy(frame));
    whole.moveCenter(area.center());
    return whole.topLeft();
}

void centre_on_screen(QWidget& window) {
    const QMargins frame = frame_margins(window);
    place_in_the_middle(window, frame);
    if (frame.isNull() && !window.windowFlags().testFlag(Qt::FramelessWindowHint)) {
        new CentreWhenFramed(window);
    }
}
