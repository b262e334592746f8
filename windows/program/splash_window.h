#pragma once

#include "pictures.h"

#include <windows.h>

namespace win {

// The borderless splash: its picture and the busy pointer, centred on the primary screen, with
// no task-bar button. Made once; hidden, it keeps no picture.
class SplashWindow {
public:
    SplashWindow();
    ~SplashWindow();
    SplashWindow(const SplashWindow&) = delete;
    SplashWindow& operator=(const SplashWindow&) = delete;

    HWND handle() const { return window_; }
    void show();
    void hide();

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    void paint();

    HWND window_ = nullptr;
    Picture picture_;
};

// Three seconds of elapsed time, handling the window events that arrive meanwhile (which is
// what paints the splash) and sleeping in between.
void splash_pause();

} // namespace win
