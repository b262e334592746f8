#pragma once

#include <QString>

class QLineEdit;

namespace platform {

// The user can type at most `limit` characters into the box. The limit binds typing and pasting
// only: text that the program writes with set_text is never cut, and while the box holds more
// than the limit, typing can only shorten it.
void limit_typing(QLineEdit& box, int limit);

// Replaces the whole text of the box, whatever its typing limit.
void set_text(QLineEdit& box, const QString& text);

} // namespace platform
