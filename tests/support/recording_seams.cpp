/*
 * Replaces the message-box, web and program-end seams with lambdas that append each request to
 * public vectors, and names message styles for gtest output.
 */
#include "support/recording_seams.h"

// The vectors are declared before the replacements, so they exist before any lambda can record and
// outlive them.
RecordingSeams::RecordingSeams()
    : message_box_(platform::message_box_presenter().replace(
          [this](const platform::MessageBoxRequest& request) {
              message_boxes.push_back(request);
          })),
      web_(platform::web_opener().replace(
          [this](const QUrl& address) { opened_addresses.push_back(address); })),
      end_(platform::program_ender().replace(
          [this](platform::ExitStatus status) { ends.push_back(status); })) {}

void platform::PrintTo(const MessageStyle& style, std::ostream* out) {
    *out << (style.icon == MessageIcon::Stop ? "stop icon" : "no icon") << ", "
         << (style.buttons == MessageButtons::CancelTryAgainContinue
                 ? "Cancel, Try Again and Continue"
                 : "OK");
}
