#include "ui/picture_button.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <utility>

namespace {

// Screen readers announce a picture button as a button, under its accessible name, and can
// press it: the press acts exactly as a click.
class AccessiblePictureButton : public QAccessibleWidget {
public:
    explicit AccessiblePictureButton(PictureButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QStringList actionNames() const override {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action_name) override {
        if (action_name == pressAction()) {
            static_cast<PictureButton*>(widget())->click();
            return;
        }
        QAccessibleWidget::doAction(action_name);
    }
};

QAccessibleInterface* accessible_picture_button(const QString& class_name, QObject* object) {
    if (class_name == QLatin1String("PictureButton")) {
        return new AccessiblePictureButton(static_cast<PictureButton*>(object));
    }
    return nullptr;
}

void install_accessibility_once() {
    static const bool installed = [] {
        QAccessible::installFactory(accessible_picture_button);
        return true;
    }();
    (void)installed;
}

} // namespace

PictureButton::PictureButton(const QString& name, const QRect& place, const QPixmap& picture,
                             QWidget* parent)
    : QWidget(parent), picture_(picture) {
    install_accessibility_once();
    setObjectName(name);
    setGeometry(place);
    setFixedSize(place.size());
    setAutoFillBackground(true);
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::ArrowCursor);
}

void PictureButton::setPicture(QPixmap picture) {
    picture_ = std::move(picture);
    update();
}

void PictureButton::click() {
    if (isEnabled()) {
        emit clicked();
    }
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform); // a 2x picture on a 1.5x screen
    painter.drawPixmap(0, 0, picture_);
}

void PictureButton::mouseMoveEvent(QMouseEvent*) {
    emit pointerMoved();
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
    const bool was_pressed = std::exchange(pressed_, false);
    if (was_pressed && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint())) {
        click();
    }
}
