/*
 * Runs the program's start-up: it finds the running program's folder and makes it current, shows
 * the splash for its pause, then shows the main window and checks each expected picture by length.
 * Errors inside the trapped block make run_trapped report false, which leads to a stop message
 * naming the folder and an end with failure status. A damaged picture gets its own message and
 * ends the program inside verify_assets.
 */
#include "startup.h"

#include "core/go_action.h"
#include "error_boundary.h"
#include "main_window.h"
#include "picture_paths.h"
#include "seams.h"
#include "splash_window.h"
#include "text.h"
#include "user_texts.h"

namespace win {
namespace {

// The size is rebuilt from its two 32-bit halves, e.g. high 1 and low 0 give 4294967296. A failed
// lookup or a directory raises FileNotFound.
std::int64_t file_length(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data) == FALSE ||
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        throw RuntimeError(ErrorNumber::FileNotFound);
    }
    return (static_cast<std::int64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

bool has_expected_length(const std::wstring& path, std::int64_t length) {
    bool matches = false;
    // An error from file_length is trapped and leaves matches false, so a missing file counts the
    // same as a wrong length.
    run_trapped([&] { matches = file_length(path) == length; });
    return matches;
}

void report_failed_start(MainWindow& window, const std::wstring& folder) {
    window.empty_texts();
    show_message_box(window.handle(), user_texts::failed_start_message(folder),
                     from_latin1(core::kAttentionTitle), MessageIcon::Stop, MessageButtons::Ok);
    end_program(ExitStatus::Failure);
}

} // namespace

std::wstring application_folder() {
    // The buffer starts at MAX_PATH characters. GetModuleFileNameW fills the whole buffer when the
    // path is cut short, so a length equal to the size doubles the buffer and tries again (260,
    // then 520).
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            throw RuntimeError(ErrorNumber::PathNotFound);
        }
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    // Cutting at the last backslash drops the file name and the separator: C:\Apps\prog.exe
    // becomes C:\Apps before upper casing.
    path.resize(path.find_last_of(L'\\'));
    return upper_case_invariant(path);
}

void run_startup(MainWindow& window, SplashWindow& splash) {
    std::wstring app_folder;
    const bool loaded = run_trapped([&] {
        app_folder = application_folder();
        window.set_app_folder(app_folder);
        if (SetCurrentDirectoryW(app_folder.c_str()) == FALSE) {
            throw RuntimeError(ErrorNumber::PathNotFound);
        }
        // The main window stays hidden while the splash is up and comes back only after the splash
        // is hidden.
        ShowWindow(window.handle(), SW_HIDE);
        splash.show();
        splash_pause();
        splash.hide();
        window.show();
        // A failed check has already shown its message and ended the program, so the body returns
        // normally and skips emptying the texts.
        if (!verify_assets(app_folder)) {
            return;
        }
        window.empty_texts();
    });
    // app_folder is still empty here when application_folder itself failed.
    if (!loaded) {
        report_failed_start(window, app_folder);
    }
}

bool verify_assets(const std::wstring& app_folder) {
    for (const ExpectedPicture& expected : expected_pictures()) {
        const std::wstring path = join_relative(app_folder, expected.relative_path);
        if (!has_expected_length(path, expected.length)) {
            show_message_box(nullptr, user_texts::damaged_picture_message(path),
                             from_latin1(core::kAttentionTitle), MessageIcon::Stop,
                             MessageButtons::Ok);
            end_program(ExitStatus::Failure);
            return false;
        }
    }
    return true;
}

} // namespace win
