#pragma once

#include <QPixmap>
#include <QWidget>

// The splash window: the title artwork alone, without a frame or a task-bar entry, under the
// busy pointer.
class SplashWindow : public QWidget {
    Q_OBJECT

public:
    explicit SplashWindow(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QPixmap picture_;
};
