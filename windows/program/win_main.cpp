// The Windows program's entry: COM for the picture decoder, the two windows, the start-up,
// then the message loop until the program ends.
#include "error_boundary.h"
#include "main_window.h"
#include "shutdown.h"
#include "splash_window.h"
#include "startup.h"

#include <commctrl.h>
#include <objbase.h>
#include <optional>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    std::optional<win::MainWindow> window;
    std::optional<win::SplashWindow> splash;
    win::handle_event([&] {
        window.emplace();
        splash.emplace();
        window->set_close_handler(win::shut_down);
        win::run_startup(*window, *splash);
    });

    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (window && window->handle_dialog_keys(message)) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
