#include "platform/text_box.h"

#include <QLineEdit>
#include <QVariant>
#include <algorithm>

namespace platform {
namespace {

constexpr const char* kTypingLimit = "typingLimit";

int typing_limit(const QLineEdit& box) {
    const QVariant limit = box.property(kTypingLimit);
    return limit.isValid() ? limit.toInt() : box.maxLength();
}

// QLineEdit cuts its text to its maximum length, so the maximum follows a longer text down.
// Changing the maximum sets the text anew, which moves the cursor: it is put back.
void fit_maximum(QLineEdit& box, qsizetype text_length) {
    const int maximum = std::max(typing_limit(box), static_cast<int>(text_length));
    if (box.maxLength() == maximum) {
        return;
    }
    const int cursor = box.cursorPosition();
    box.setMaxLength(maximum);
    box.setCursorPosition(cursor);
}

} // namespace

void limit_typing(QLineEdit& box, int limit) {
    box.setProperty(kTypingLimit, limit);
    fit_maximum(box, box.text().size());
    QObject::connect(&box, &QLineEdit::textChanged, &box,
                     [&box](const QString& text) { fit_maximum(box, text.size()); });
}

void set_text(QLineEdit& box, const QString& text) {
    fit_maximum(box, text.size());
    box.setText(text);
}

} // namespace platform
