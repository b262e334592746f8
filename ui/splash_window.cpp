#include "ui/splash_window.h"

#include "platform/busy_pointer.h"
#include "platform/picture_density.h"
#include "ui/layout.h"
#include "ui/object_names.h"
#include "ui/user_texts.h"
#include "ui/window_placement.h"

#include <QPainter>

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(object_names::kSplashWindow);
    setWindowTitle(user_texts::kSplashWindowTitle);
    setFixedSize(layout::kSplashWindowSize);
    platform::show_busy_pointer(*this);
    centre_on_screen(*this);
}

void SplashWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform); // a 2x picture on a 1.5x screen
    painter.fillRect(rect(), palette().color(QPalette::Button));
    painter.drawPixmap(0, 0, picture_);
}

// The window stays built while hidden, but only a visible splash holds its picture.
void SplashWindow::showEvent(QShowEvent*) {
    picture_ = platform::load_picture_for_ratio(layout::kSplashResource, devicePixelRatioF());
}

void SplashWindow::hideEvent(QHideEvent*) {
    picture_ = QPixmap();
}
