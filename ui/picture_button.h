#pragma once

#include <QPixmap>
#include <QWidget>

// A flat, borderless button that is just its picture, drawn unscaled from the top-left corner.
// It never greys out when disabled and draws no focus mark; it reports clicks and pointer moves.
class PictureButton : public QWidget {
    Q_OBJECT

public:
    PictureButton(const QString& name, const QRect& place, const QPixmap& picture, QWidget* parent);

    const QPixmap& picture() const { return picture_; }
    // Replaces the picture, releasing the old one; the button keeps its size and place.
    void setPicture(QPixmap picture);
    // What a click does; a disabled button takes none.
    void click();

signals:
    void clicked();
    void pointerMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
    bool pressed_ = false;
};
