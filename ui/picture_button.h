#pragma once

#include <QAbstractButton>
#include <QPixmap>

// A flat, borderless button that is just its picture, drawn unscaled from the top-left corner.
// It never greys out when disabled, draws no focus mark and acts on no key; it clicks as any Qt
// button does, assistive tools included, and tells of every pointer move over it.
class PictureButton : public QAbstractButton {
    Q_OBJECT

public:
    PictureButton(const QString& name, const QRect& place, const QPixmap& picture, QWidget* parent);

    const QPixmap& picture() const { return picture_; }
    // Replaces the picture, releasing the old one; the button keeps its size and place.
    void set_picture(QPixmap picture);

signals:
    void pointerMoved();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QPixmap picture_;
};
