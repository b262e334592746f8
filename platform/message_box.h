#pragma once

#include "platform/seam.h"

#include <QString>

namespace platform {

// Style values of a message box: an icon plus a button set, added together.
namespace MessageStyle {
inline constexpr int OkOnly = 0;
inline constexpr int CancelTryAgainContinue = 6;
inline constexpr int StopIcon = 16;
} // namespace MessageStyle

struct MessageBoxRequest {
    QString text;
    QString title;
    int style = MessageStyle::OkOnly;
};

// Shows a modal message box and returns when the user has closed it; the answer is not used.
void show_message_box(const QString& text, const QString& title, int style);

// What actually presents the box; tests put a recorder in its place.
Seam<void(const MessageBoxRequest&)>& message_box_presenter();

} // namespace platform
