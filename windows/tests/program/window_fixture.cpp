/*
 * Gives the window tests their shared helpers: COM set up once for the whole run, a SeamRecorder
 * that swaps the message box, address opener, selection extender and program ender for lambdas
 * appending to a RecordedSeams, a per-test copy of the shipped IMAGE folder, and
 * MainWindowFixture, which shows the main window over that copy. In the fixture, seen, recorder
 * and pictures are built in declaration order before the constructor body, so the window starts
 * with the recorders in place and its pictures ready.
 */
#include "window_fixture.h"

#include "text.h"

#include <filesystem>
#include <objbase.h>

namespace {

// COM, which the picture decoder and the accessibility layer need, for the whole test run.
class ComEnvironment : public ::testing::Environment {
public:
    void SetUp() override { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    void TearDown() override { CoUninitialize(); }
};

// Registering during static initialisation adds the environment before any test runs, and gtest
// takes ownership of the pointer.
[[maybe_unused]] const ::testing::Environment* const kCom =
    ::testing::AddGlobalTestEnvironment(new ComEnvironment);

} // namespace

// The lambdas keep a reference to seen, so seen must outlive the recorder; both fixtures declare
// seen first for that reason.
SeamRecorder::SeamRecorder(RecordedSeams& seen)
    : message_boxes_(
          win::message_box_presenter().replace([&seen](const win::MessageBoxRequest& request) {
              seen.message_boxes.push_back(request);
          })),
      addresses_(win::address_opener().replace([&seen](HWND, const std::wstring& address) {
          seen.opened_addresses.push_back(address);
      })),
      selections_(win::selection_extender().replace(
          [&seen](int characters) { seen.selections.push_back(characters); })),
      ends_(win::program_ender().replace(
          [&seen](win::ExitStatus status) { seen.ends.push_back(status); })) {}

std::wstring program_folder() {
    // GetModuleFileNameW returns the count of characters copied, so the resize drops the unused
    // nulls; cutting at the last backslash turns C:\T\tests.exe into C:\T.
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
    return path.substr(0, path.find_last_of(L'\\'));
}

PictureFolder::PictureFolder() {
    namespace fs = std::filesystem;
    // Process id plus tick count keeps folders apart across parallel runs and successive tests.
    const fs::path folder =
        fs::temp_directory_path() / ("heartsum-test-" + std::to_string(GetCurrentProcessId()) +
                                     "-" + std::to_string(GetTickCount64()));
    fs::create_directories(folder / "IMAGE");
    for (const fs::directory_entry& entry : fs::directory_iterator(program_folder() + L"\\IMAGE")) {
        fs::copy_file(entry.path(), folder / "IMAGE" / entry.path().filename());
    }
    path_ = folder.wstring();
}

PictureFolder::~PictureFolder() {
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

MainWindowFixture::MainWindowFixture() {
    SetCursorPos(0, 0); // away from where the window will stand
    // The window is built here and not as a member, so it follows the picture copy and can take
    // its path at once.
    window.emplace();
    window->set_app_folder(pictures.path());
    window->empty_texts();
    window->show();
    pump_messages();
}

std::wstring text_of(HWND window) {
    return win::window_text(window);
}

void MainWindowFixture::pump_messages() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Characters as the keyboard gives them to the box, so its typing limit applies.
void MainWindowFixture::type_into(HWND box, const std::wstring& text) {
    for (const wchar_t character : text) {
        // An lParam of 1 is a repeat count of one, as for a single key press.
        SendMessageW(box, WM_CHAR, character, 1);
    }
}

void MainWindowFixture::type_names(const std::wstring& first, const std::wstring& second) {
    type_into(window->first_name_box(), first);
    type_into(window->second_name_box(), second);
}

// A press and release over the button, as the mouse gives them; a locked button takes none.
void MainWindowFixture::click(win::PictureButton which) {
    HWND button = window->button(which);
    if (IsWindowEnabled(button) == FALSE) {
        return;
    }
    // Point (2,2) is in client coordinates, just inside the button's corner.
    SendMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    SendMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    pump_messages();
}

void MainWindowFixture::enter_names_and_click_go(const std::wstring& first,
                                                 const std::wstring& second) {
    type_names(first, second);
    click(win::PictureButton::Go);
}

bool MainWindowFixture::go_enabled() const {
    return IsWindowEnabled(window->button(win::PictureButton::Go)) != FALSE;
}

std::vector<std::uint32_t> pixels_of(const win::Picture& picture) {
    const SIZE size = picture.size();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.cx * size.cy));
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = size.cx;
    // A negative height asks for top-down rows, so pixels[0] is the picture's top-left pixel.
    info.bmiHeader.biHeight = -size.cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(nullptr);
    GetDIBits(screen, picture.bitmap(), 0, static_cast<UINT>(size.cy), pixels.data(), &info,
              DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    return pixels;
}
