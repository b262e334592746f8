/*
 * Moves keyboard focus to a widget, refusing with InvalidProcedureCall when it is hidden, disabled
 * or unfocusable.
 */
#include "platform/focus.h"

#include "platform/runtime_error.h"

#include <QWidget>

namespace platform {

void move_focus(QWidget& widget) {
    if (!widget.isVisible() || !widget.isEnabled() || widget.focusPolicy() == Qt::NoFocus) {
        throw RuntimeError(ErrorNumber::InvalidProcedureCall);
    }
    widget.setFocus(Qt::OtherFocusReason);
}

} // namespace platform
