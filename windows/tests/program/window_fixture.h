#pragma once

#include "main_window.h"
#include "seams.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>
#include <windows.h>

// What the stand-ins for the system's blocking or ending operations saw.
struct RecordedSeams {
    std::vector<win::MessageBoxRequest> message_boxes;
    std::vector<win::ExitStatus> ends;
    std::vector<std::wstring> opened_addresses;
    std::vector<int> selections;
};

// Puts recorders in place of the message box, the browser, the keystrokes and the end of the
// program for as long as it lives.
class SeamRecorder {
public:
    explicit SeamRecorder(RecordedSeams& seen);

private:
    platform::Seam<void(const win::MessageBoxRequest&)>::Replacement message_boxes_;
    platform::Seam<void(HWND, const std::wstring&)>::Replacement addresses_;
    platform::Seam<void(int)>::Replacement selections_;
    platform::Seam<void(win::ExitStatus)>::Replacement ends_;
};

// A folder of its own for one test, holding a copy of the shipped pictures; removed afterwards.
class PictureFolder {
public:
    PictureFolder();
    ~PictureFolder();
    PictureFolder(const PictureFolder&) = delete;
    PictureFolder& operator=(const PictureFolder&) = delete;

    const std::wstring& path() const { return path_; }
    std::wstring picture(const std::wstring& name) const { return path_ + L"\\IMAGE\\" + name; }

private:
    std::wstring path_;
};

// The main window, shown and active, over a fresh copy of the pictures.
class MainWindowFixture : public ::testing::Test {
protected:
    MainWindowFixture();

    void type_into(HWND box, const std::wstring& text);
    void type_names(const std::wstring& first, const std::wstring& second);
    void click(win::PictureButton which);
    void enter_names_and_click_go(const std::wstring& first, const std::wstring& second);
    void pump_messages();
    bool go_enabled() const;

    RecordedSeams seen;
    SeamRecorder recorder{seen};
    PictureFolder pictures;
    std::optional<win::MainWindow> window;
};

std::wstring text_of(HWND window);

// The pixels of a picture, to tell which file a button shows.
std::vector<std::uint32_t> pixels_of(const win::Picture& picture);

// The folder of the test program, where the build puts the shipped pictures too.
std::wstring program_folder();
