#pragma once

#include "platform/seam.h"

#include <QString>

namespace platform {

enum class MessageIcon { None, Stop };

enum class MessageButtons { Ok, CancelTryAgainContinue };

// How a message box looks: its icon and its set of buttons.
struct MessageStyle {
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;

    bool operator==(const MessageStyle&) const = default;
};

struct MessageBoxRequest {
    QString text;
    QString title;
    MessageStyle style;
};

// Shows a modal message box and returns when the user has closed it; the answer is not used.
void show_message_box(const QString& text, const QString& title, MessageStyle style);

// What actually presents the box; tests put a recorder in its place.
Seam<void(const MessageBoxRequest&)>& message_box_presenter();

} // namespace platform
