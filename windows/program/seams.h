#pragma once

#include "platform/seam.h"

#include <string>
#include <string_view>
#include <windows.h>

namespace win {

enum class MessageIcon { None, Stop };
enum class MessageButtons { Ok, CancelTryAgainContinue };

struct MessageBoxRequest {
    HWND owner;
    std::wstring text;
    std::wstring title;
    MessageIcon icon;
    MessageButtons buttons;
};

enum class ExitStatus : int { Success = 0, Failure = 1 };

// The operations a test must stand in for: a modal box that would block, a browser that must
// not open, keystrokes that would reach whatever window is active, an end that would take the
// test process down. Each real one is the system's.
platform::Seam<void(const MessageBoxRequest&)>& message_box_presenter();
platform::Seam<void(HWND owner, const std::wstring& address)>& address_opener();
platform::Seam<void(int characters)>& selection_extender();
platform::Seam<void(ExitStatus)>& program_ender();

// Shows a modal message box and returns once it is closed; the answer is not used.
void show_message_box(HWND owner, std::wstring_view text, std::wstring_view title, MessageIcon icon,
                      MessageButtons buttons);

// Ends the whole program at once, with no close handling. The real end never returns; a
// stand-in does, so callers return right after it.
void end_program(ExitStatus status);

} // namespace win
