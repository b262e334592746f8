#include "ui/channels.h"

#include "platform/busy_pointer.h"
#include "platform/picture_density.h"
#include "ui/layout.h"
#include "ui/window_placement.h"

#include <QPainter>

Channels::Channels(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Channels"));
    setWindowTitle(layout::kSplashTitle);
    setFixedSize(layout::kSplashClientSize);
    platform::show_busy_pointer(*this);
    centre_on_screen(*this);
}

void Channels::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform); // a 2x picture on a 1.5x screen
    painter.fillRect(rect(), palette().color(QPalette::Button));
    painter.drawPixmap(0, 0, picture_);
}

// The window stays built while hidden, but only a visible splash holds its picture.
void Channels::showEvent(QShowEvent*) {
    picture_ = platform::load_picture_for_ratio(layout::kSplashResource, devicePixelRatioF());
}

void Channels::hideEvent(QHideEvent*) {
    picture_ = QPixmap();
}
