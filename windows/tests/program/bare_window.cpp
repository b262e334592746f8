// The floor for start-up timings: a bare Win32 window of the main window's size, centred, that
// fills itself with one colour and does nothing else (tools/measure-windows-startup.sh).
#include <windows.h>

namespace {

// Each paint fills the whole invalid area with one colour, using a brush made for that paint and
// deleted once used.
LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        HDC context = BeginPaint(window, &paint);
        HBRUSH red = CreateSolidBrush(RGB(200, 30, 60));
        FillRect(context, &paint.rcPaint, red);
        DeleteObject(red);
        EndPaint(window, &paint);
        return 0;
    }
    // Posting quit makes GetMessageW return 0, which ends the loop in wWinMain.
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wparam, lparam);
    }
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    WNDCLASSW window_class{};
    window_class.lpfnWndProc = procedure;
    window_class.hInstance = instance;
    // With no background brush, erasing leaves the surface untouched and WM_PAINT alone colours
    // it.
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.lpszClassName = L"BareWindow";
    RegisterClassW(&window_class);
    const int side = 500;
    // WS_POPUP has no frame, so the client area is the full 500 by 500. Halving the space left
    // over centres it: a 1920-wide screen gives x = 710.
    HWND window = CreateWindowExW(0, L"BareWindow", L"Bare window", WS_POPUP,
                                  (GetSystemMetrics(SM_CXSCREEN) - side) / 2,
                                  (GetSystemMetrics(SM_CYSCREEN) - side) / 2, side, side, nullptr,
                                  nullptr, instance, nullptr);
    ShowWindow(window, SW_SHOWNORMAL);
    MSG message{};
    // The loop stops when GetMessageW returns 0 for the quit message, or -1 on failure.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        DispatchMessageW(&message);
    }
    return 0;
}
