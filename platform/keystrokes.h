#pragma once

#include <QString>

namespace platform {

// Posts keystrokes written in the usual key notation ("+{LEFT 2}" is Shift+Left twice; + is
// Shift, ^ Ctrl, % Alt, {NAME count} a named key) to this program's focused widget, without
// waiting for them to be handled. Keys never go to another program's window; with no focused
// widget nothing is sent. Raises InvalidProcedureCall for notation it cannot read.
void send_keys(const QString& notation);

} // namespace platform
