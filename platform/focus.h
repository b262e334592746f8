#pragma once

class QWidget;

namespace platform {

// Moves the keyboard focus to `widget`; raises InvalidProcedureCall when it cannot take it
// (hidden, disabled, or not focusable).
void move_focus(QWidget& widget);

} // namespace platform
