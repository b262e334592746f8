#include "ui/picture_button.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

PictureButton::PictureButton(const QString& name, const QRect& place, const QPixmap& picture,
                             QWidget* parent)
    : QAbstractButton(parent), picture_(picture) {
    setObjectName(name);
    setGeometry(place);
    setFixedSize(place.size());
    // Where the picture does not reach, the window's background colour, not a button's.
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
    setAutoFillBackground(true);
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::ArrowCursor);
}

void PictureButton::set_picture(QPixmap picture) {
    picture_ = std::move(picture);
    update();
}

// A disabled Qt button swallows pointer events; a disabled picture button lets them through to
// the window beneath, as any disabled widget does, so a move over a locked GO restores the
// pictures.
bool PictureButton::event(QEvent* event) {
    if (isEnabled()) {
        return QAbstractButton::event(event);
    }
    return QWidget::event(event); // NOLINT(bugprone-parent-virtual-call)
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform); // a 2x picture on a 1.5x screen
    painter.drawPixmap(0, 0, picture_);
}

// Every move is the button's own, held button or not: none falls through to the window.
void PictureButton::mouseMoveEvent(QMouseEvent*) {
    emit pointerMoved();
}

// No key acts on a picture button: not Space, which clicks a Qt button, nor the arrows, which
// move a Qt button's focus.
void PictureButton::keyPressEvent(QKeyEvent* event) {
    QWidget::keyPressEvent(event); // NOLINT(bugprone-parent-virtual-call)
}

void PictureButton::keyReleaseEvent(QKeyEvent* event) {
    QWidget::keyReleaseEvent(event); // NOLINT(bugprone-parent-virtual-call)
}
