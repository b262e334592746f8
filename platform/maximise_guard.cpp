#include "platform/maximise_guard.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace platform {
namespace {

// Follows one maximise from the request to the compositor's answer and back to normal.
class MaximiseGuard : public QObject {
public:
    explicit MaximiseGuard(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_) {
            widget_event(event->type());
        } else if (event->type() == QEvent::WindowStateChange) {
            compositor_changed_state();
        }
        return false;
    }

private:
    enum class Phase { Normal, Asked, Maximised, Restoring };

    void widget_event(QEvent::Type type) {
        if (type == QEvent::Show) {
            watch(window_.windowHandle());
        } else if (type == QEvent::UpdateRequest && phase_ == Phase::Maximised) {
            // Once this frame at the maximised size is out, the compositor honours a request
            // to be normal again (weston ignores one that comes before it).
            phase_ = Phase::Restoring;
            QMetaObject::invokeMethod(&window_, &QWidget::showNormal, Qt::QueuedConnection);
        }
    }

    void watch(QWindow* handle) {
        if (handle == nullptr || handle == watched_) {
            return;
        }
        watched_ = handle;
        handle->installEventFilter(this);
        // Qt's title bar asks the compositor directly; this is the first word of it.
        connect(handle, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
            if (state == Qt::WindowMaximized && phase_ == Phase::Normal) {
                let_compositor_size();
            }
        });
    }

    // The compositor answers with its own size, and weston ends a program whose window then
    // keeps another: the window takes that size while it is maximised, its content unmoved.
    void let_compositor_size() {
        if (window_.minimumSize() != window_.maximumSize()) {
            return;
        }
        fixed_size_ = window_.size();
        window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        phase_ = Phase::Asked;
    }

    void compositor_changed_state() {
        if (phase_ == Phase::Normal) {
            return;
        }
        if (watched_->windowStates().testFlag(Qt::WindowMaximized)) {
            phase_ = Phase::Maximised;
            window_.update();
        } else {
            window_.setFixedSize(fixed_size_);
            phase_ = Phase::Normal;
        }
    }

    QWidget& window_;
    QWindow* watched_ = nullptr;
    QSize fixed_size_;
    Phase phase_ = Phase::Normal;
};

} // namespace

void keep_fixed_size_when_maximised(QWidget& window) {
    new MaximiseGuard(window);
}

} // namespace platform
