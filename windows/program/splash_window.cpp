/*
 * Shows a splash window centred in the primary monitor's work area, with no frame and no taskbar
 * button, painting a built-in picture chosen for its density, and provides a three-second pause
 * that keeps dispatching messages. The window class is registered once per process. The window
 * keeps a pointer to its object in its user data, which the procedure reads to paint and which the
 * destructor clears before destroying the window. show loads the picture before showing the window
 * and hide releases it, so the bitmap exists only while the window is visible.
 */
#include "splash_window.h"

#include "error_boundary.h"
#include "layout.h"
#include "resource_ids.h"
#include "user_texts.h"

#include <string>

namespace win {
namespace {

constexpr wchar_t kWindowClass[] = L"HeartsumSplash";

void register_class(WNDPROC procedure) {
    // Registration runs only on the first call; a failure is remembered, so every later
    // construction throws as well.
    static const bool registered = [procedure] {
        WNDCLASSEXW window_class{};
        window_class.cbSize = sizeof(window_class);
        window_class.lpfnWndProc = procedure;
        window_class.hInstance = GetModuleHandleW(nullptr);
        window_class.hCursor = LoadCursorW(nullptr, IDC_WAIT);
        window_class.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        window_class.lpszClassName = kWindowClass;
        return RegisterClassExW(&window_class) != 0;
    }();
    if (!registered) {
        throw RuntimeError(ErrorNumber::InternalError);
    }
}

} // namespace

SplashWindow::SplashWindow() {
    register_class(&SplashWindow::procedure);
    const UINT dpi = GetDpiForSystem();
    // The size follows the system's dpi, while show picks the picture by the window's own dpi.
    const int size = layout::scaled(layout::kSplashClientSize, dpi);
    // The point (0, 0) lies on the primary monitor.
    const HMONITOR monitor = MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY);
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    GetMonitorInfoW(monitor, &info);
    const RECT& area = info.rcWork;
    window_ = CreateWindowExW(WS_EX_TOOLWINDOW, kWindowClass,
                              std::wstring(user_texts::kSplashWindowTitle).c_str(), WS_POPUP,
                              area.left + (area.right - area.left - size) / 2,
                              area.top + (area.bottom - area.top - size) / 2, size, size, nullptr,
                              nullptr, GetModuleHandleW(nullptr), nullptr);
    if (window_ == nullptr) {
        throw RuntimeError(ErrorNumber::OutOfMemory);
    }
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

SplashWindow::~SplashWindow() {
    // Cleared first, so messages that arrive during destruction find no object to paint.
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
}

void SplashWindow::show() {
    picture_ = load_built_in_picture_for_dpi(HEARTSUM_SPLASH_PICTURE, GetDpiForWindow(window_));
    ShowWindow(window_, SW_SHOWNORMAL);
    UpdateWindow(window_);
}

void SplashWindow::hide() {
    ShowWindow(window_, SW_HIDE);
    picture_ = Picture();
}

LRESULT CALLBACK SplashWindow::procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    // Messages before the pointer is stored, including those sent during CreateWindowExW, go to
    // the default procedure.
    auto* self = reinterpret_cast<SplashWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self != nullptr && message == WM_PAINT) {
        self->paint();
        return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

// The picture from the top-left corner; the button-face colour wherever it does not reach.
void SplashWindow::paint() {
    PAINTSTRUCT paint{};
    HDC context = BeginPaint(window_, &paint);
    FillRect(context, &paint.rcPaint, GetSysColorBrush(COLOR_BTNFACE));
    picture_.draw(context, 0, 0);
    EndPaint(window_, &paint);
}

// The tick count measures elapsed time, so a pause across midnight still lasts three seconds.
void splash_pause() {
    constexpr ULONGLONG kPauseMilliseconds = 3000;
    const ULONGLONG start = GetTickCount64();
    // Each wait lasts at most the time left and ends early on input: with 1200 ms passed, the next
    // wait is 1800 ms.
    for (ULONGLONG passed = 0; passed < kPauseMilliseconds; passed = GetTickCount64() - start) {
        MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(kPauseMilliseconds - passed),
                                    QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        MSG message{};
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                // The quit request is posted again and the pause ends, so the caller's message
                // loop still receives it.
                PostQuitMessage(static_cast<int>(message.wParam));
                return;
            }
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

} // namespace win
