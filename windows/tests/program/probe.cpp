// Looks at a running Heartsum from outside, as a screen reader or a tester would, and writes
// what it finds to a file (Wine's console output through a pipe is unreliable):
//   probe OUT text first|second|report   the control's text, through WM_GETTEXT
//   probe OUT enabled go                 1 or 0
//   probe OUT origin                     the client area's top-left corner on the screen, "x y"
//   probe OUT picture go IMAGE_FOLDER    which of GO1.JPG and GO2.JPG the screen shows over GO
//   probe OUT message                    the text of the open warning box
// Ends with status 2 when the window it asks about is not there.
#include "control_ids.h"
#include "core/go_action.h"
#include "main_window.h"
#include "pictures.h"
#include "text.h"
#include "user_texts.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <objbase.h>
#include <string>
#include <vector>
#include <windows.h>

namespace {

const std::wstring kMainTitle(user_texts::kMainWindowTitle);
const std::wstring kWarningTitle = win::from_latin1(core::kAttentionTitle);
constexpr int kMessageTextId = 0xFFFF; // the text of every system message box

std::string utf8(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size,
                        nullptr, nullptr);
    return bytes;
}

// Another process's control answers WM_GETTEXT, not GetWindowText.
std::wstring text_of(HWND control) {
    const auto length = static_cast<std::size_t>(SendMessageW(control, WM_GETTEXTLENGTH, 0, 0));
    std::wstring text(length + 1, L'\0');
    const LRESULT copied =
        SendMessageW(control, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

HWND required(HWND window) {
    if (window == nullptr) {
        std::exit(2);
    }
    return window;
}

HWND control(const std::wstring& which) {
    HWND main = required(FindWindowW(nullptr, kMainTitle.c_str()));
    const int id = which == L"first"    ? control_ids::kFirstNameBox
                   : which == L"second" ? control_ids::kSecondNameBox
                   : which == L"report" ? control_ids::kReport
                                        : control_ids::kFirstButton; // GO
    return required(GetDlgItem(main, id));
}

std::vector<std::uint8_t> screen_pixels(HWND window, SIZE size) {
    RECT place{};
    GetWindowRect(window, &place);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), size.cx, -size.cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, size.cx, size.cy, screen, place.left, place.top, SRCCOPY);
    std::vector<std::uint8_t> pixels(static_cast<const std::uint8_t*>(bits),
                                     static_cast<const std::uint8_t*>(bits) +
                                         size.cx * size.cy * 4);
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

std::vector<std::uint8_t> picture_pixels(const win::Picture& picture) {
    const SIZE size = picture.size();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.cx * size.cy * 4));
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), size.cx, -size.cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    HDC screen = GetDC(nullptr);
    GetDIBits(screen, picture.bitmap(), 0, static_cast<UINT>(size.cy), pixels.data(), &info,
              DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    return pixels;
}

// The mean difference per colour channel, leaving out the unused fourth byte of each pixel.
double distance(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (i % 4 != 3) {
            sum += std::abs(int{a[i]} - int{b[i]});
        }
    }
    return sum / static_cast<double>(a.size() * 3 / 4);
}

std::string which_picture(const std::wstring& folder) {
    HWND go = control(L"go");
    const win::Picture normal = win::load_picture(folder + L"\\GO1.JPG");
    const win::Picture lit = win::load_picture(folder + L"\\GO2.JPG");
    const std::vector<std::uint8_t> shown = screen_pixels(go, normal.size());
    const double to_normal = distance(shown, picture_pixels(normal));
    const double to_lit = distance(shown, picture_pixels(lit));
    if (std::min(to_normal, to_lit) > 2.0) {
        return "unknown";
    }
    return to_normal < to_lit ? "normal" : "lit";
}

std::string answer(int count, wchar_t** arguments) {
    const std::wstring question = count > 2 ? arguments[2] : L"";
    const std::wstring subject = count > 3 ? arguments[3] : L"";
    if (question == L"text") {
        return utf8(text_of(control(subject)));
    }
    if (question == L"enabled") {
        return IsWindowEnabled(control(subject)) != FALSE ? "1" : "0";
    }
    if (question == L"origin") {
        POINT corner{0, 0};
        ClientToScreen(required(FindWindowW(nullptr, kMainTitle.c_str())), &corner);
        return std::to_string(corner.x) + " " + std::to_string(corner.y);
    }
    if (question == L"picture" && count > 4) {
        return which_picture(arguments[4]);
    }
    if (question == L"message") {
        HWND box = required(FindWindowW(L"#32770", kWarningTitle.c_str()));
        return utf8(text_of(required(GetDlgItem(box, kMessageTextId))));
    }
    std::exit(3);
}

} // namespace

int wmain(int count, wchar_t** arguments) {
    if (count < 3) {
        return 3;
    }
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const std::string found = answer(count, arguments);
    FILE* out = _wfopen(arguments[1], L"wb");
    if (out == nullptr) {
        return 4;
    }
    std::fwrite(found.data(), 1, found.size(), out);
    std::fclose(out);
    return 0;
}
