/*
 * Posts one Shift+Left press and release per character to the focused widget, without waiting for
 * them; zero or negative counts post nothing.
 */
#include "platform/selection.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace platform {

void extend_selection_left(int characters) {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) {
        return;
    }
    for (int i = 0; i < characters; ++i) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QCoreApplication::postEvent(target,
                                        new QKeyEvent(type, Qt::Key_Left, Qt::ShiftModifier));
        }
    }
}

} // namespace platform
