#pragma once

#include "platform/message_box.h"
#include "platform/program_end.h"
#include "platform/web.h"

#include <QUrl>
#include <ostream>
#include <vector>

// For the life of a test, records message boxes, opened web addresses and ends of the program
// instead of showing, opening or ending anything.
class RecordingSeams {
public:
    RecordingSeams();

    std::vector<platform::MessageBoxRequest> message_boxes;
    std::vector<QUrl> opened_addresses;
    std::vector<platform::ExitStatus> ends;

private:
    platform::Seam<void(const platform::MessageBoxRequest&)>::Replacement message_box_;
    platform::Seam<void(const QUrl&)>::Replacement web_;
    platform::Seam<void(platform::ExitStatus)>::Replacement end_;
};

// The message-box styles the program uses, by what they show.
inline constexpr platform::MessageStyle kStopOk{.icon = platform::MessageIcon::Stop};
inline constexpr platform::MessageStyle kStopCancelTryAgainContinue{
    .icon = platform::MessageIcon::Stop,
    .buttons = platform::MessageButtons::CancelTryAgainContinue};
inline constexpr platform::MessageStyle kCancelTryAgainContinue{
    .buttons = platform::MessageButtons::CancelTryAgainContinue};

namespace platform {
// Names a style in a failing assertion.
void PrintTo(const MessageStyle& style, std::ostream* out);
} // namespace platform
