#pragma once

#include <QPixmap>
#include <QWidget>

// The splash window: the title artwork alone, without a frame or a task-bar entry, under the
// busy pointer.
class Channels : public QWidget {
    Q_OBJECT

public:
    explicit Channels(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QPixmap picture_;
};
