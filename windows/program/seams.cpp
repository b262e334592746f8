/*
 * Supplies the real system operations behind four replaceable seams: a modal message box, opening
 * an address with the shell, synthesized Shift+Left keystrokes, and ending the process. Each
 * accessor returns a function-local static seam built from its real operation on first call, so
 * every caller goes through the same object and a test can swap the operation through it.
 * show_message_box and end_program are the entry points that go through these seams.
 */
#include "seams.h"

#include <array>
#include <shellapi.h>

namespace win {
namespace {

UINT message_box_style(const MessageBoxRequest& request) {
    // Task-modal disables the calling thread's top-level windows while the box is open; Stop adds
    // the hand icon, and without the three-button set the box has the default OK button.
    UINT style = MB_TASKMODAL | MB_SETFOREGROUND;
    if (request.icon == MessageIcon::Stop) {
        style |= MB_ICONHAND;
    }
    if (request.buttons == MessageButtons::CancelTryAgainContinue) {
        style |= MB_CANCELTRYCONTINUE;
    }
    return style;
}

void present_message_box(const MessageBoxRequest& request) {
    MessageBoxW(request.owner, request.text.c_str(), request.title.c_str(),
                message_box_style(request));
}

// The working folder is the root of the system drive, which always exists.
void open_with_shell(HWND owner, const std::wstring& address) {
    ShellExecuteW(owner, nullptr, address.c_str(), nullptr, L"C:\\", SW_SHOWNORMAL);
}

// Shift held over the Left Arrow, as a person would type it, into whatever window has the
// keyboard; not awaited.
void send_shift_left(int characters) {
    std::array<INPUT, 2> shift{};
    for (INPUT& input : shift) {
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = VK_SHIFT;
    }
    // Shift is pressed by the first entry and released by the second, with every arrow pair sent
    // between them, so each arrow arrives while Shift is held.
    shift[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(1, &shift[0], sizeof(INPUT));
    for (int i = 0; i < characters; ++i) {
        std::array<INPUT, 2> left{};
        for (INPUT& input : left) {
            input.type = INPUT_KEYBOARD;
            input.ki.wVk = VK_LEFT;
            input.ki.dwFlags = KEYEVENTF_EXTENDEDKEY;
        }
        // Each pair presses and releases Left Arrow, flagged as an extended key.
        left[1].ki.dwFlags |= KEYEVENTF_KEYUP;
        SendInput(static_cast<UINT>(left.size()), left.data(), sizeof(INPUT));
    }
    SendInput(1, &shift[1], sizeof(INPUT));
}

} // namespace

platform::Seam<void(const MessageBoxRequest&)>& message_box_presenter() {
    static platform::Seam<void(const MessageBoxRequest&)> seam(present_message_box);
    return seam;
}

platform::Seam<void(HWND, const std::wstring&)>& address_opener() {
    static platform::Seam<void(HWND, const std::wstring&)> seam(open_with_shell);
    return seam;
}

platform::Seam<void(int)>& selection_extender() {
    static platform::Seam<void(int)> seam(send_shift_left);
    return seam;
}

platform::Seam<void(ExitStatus)>& program_ender() {
    static platform::Seam<void(ExitStatus)> seam(
        [](ExitStatus status) { ExitProcess(static_cast<UINT>(status)); });
    return seam;
}

void show_message_box(HWND owner, std::wstring_view text, std::wstring_view title, MessageIcon icon,
                      MessageButtons buttons) {
    message_box_presenter()(
        MessageBoxRequest{owner, std::wstring(text), std::wstring(title), icon, buttons});
}

void end_program(ExitStatus status) {
    program_ender()(status);
}

} // namespace win
