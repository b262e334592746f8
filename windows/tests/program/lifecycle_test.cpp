// Start-up's picture check, the end on close, and the run-time error boundary.
#include "core/checked_int16.h"
#include "error_boundary.h"
#include "picture_paths.h"
#include "shutdown.h"
#include "splash_window.h"
#include "startup.h"
#include "window_fixture.h"

#include <filesystem>
#include <stdexcept>

namespace {

class PictureCheck : public ::testing::Test {
protected:
    RecordedSeams seen;
    SeamRecorder recorder{seen};
    PictureFolder pictures;
};

TEST_F(PictureCheck, PassesTheShippedPicturesWithoutAWord) {
    EXPECT_TRUE(win::verify_assets(pictures.path()));
    EXPECT_TRUE(seen.message_boxes.empty());
    EXPECT_TRUE(seen.ends.empty());
}

struct Damage {
    const wchar_t* file;
    enum { Longer, Shorter, Missing } kind;
};

class DamagedPicture : public PictureCheck, public ::testing::WithParamInterface<Damage> {};

// The first damaged picture in check order is named, and the program ends with status 1.
TEST_P(DamagedPicture, IsNamedAndEndsTheProgram) {
    const std::wstring path = pictures.picture(GetParam().file);
    if (GetParam().kind == Damage::Missing) {
        DeleteFileW(path.c_str());
    } else {
        const std::uintmax_t length = std::filesystem::file_size(path);
        std::filesystem::resize_file(path,
                                     GetParam().kind == Damage::Longer ? length + 1 : length - 1);
    }
    EXPECT_FALSE(win::verify_assets(pictures.path()));
    ASSERT_EQ(seen.message_boxes.size(), 1u);
    EXPECT_NE(seen.message_boxes[0].text.find(path), std::wstring::npos);
    EXPECT_EQ(seen.message_boxes[0].title, L"Heartsum - Attention!");
    EXPECT_EQ(seen.message_boxes[0].icon, win::MessageIcon::Stop);
    EXPECT_EQ(seen.ends, std::vector{win::ExitStatus::Failure});
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedPicture,
                         ::testing::Values(Damage{L"VORN-1.JPG", Damage::Longer},
                                           Damage{L"GO2.JPG", Damage::Shorter},
                                           Damage{L"SCREEN.JPG", Damage::Missing}));

// The program's folder, upper-cased, names the real folder: file names here ignore case.
TEST(ApplicationFolder, IsTheProgramsFolderInUpperCase) {
    const std::wstring folder = win::application_folder();
    std::wstring upper = program_folder();
    CharUpperBuffW(upper.data(), static_cast<DWORD>(upper.size()));
    EXPECT_EQ(folder, upper);
    EXPECT_NE(GetFileAttributesW((folder + L"\\IMAGE\\GO1.JPG").c_str()), INVALID_FILE_ATTRIBUTES);
}

// The borderless splash, centred, with the busy pointer and no task-bar button; the start-up
// then shows the main window with its boxes and report empty and the typing cursor in the
// first box, from the program's own folder, whose pictures pass the check.
TEST(Startup, ShowsTheSplashThenTheEmptyMainWindow) {
    RecordedSeams seen;
    const SeamRecorder recorder{seen};
    win::MainWindow window;
    win::SplashWindow splash;
    const HWND splash_window = splash.handle();
    EXPECT_EQ(GetWindowLongPtrW(splash_window, GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME), 0);
    EXPECT_NE(GetWindowLongPtrW(splash_window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW, 0);
    EXPECT_EQ(reinterpret_cast<HCURSOR>(GetClassLongPtrW(splash_window, GCLP_HCURSOR)),
              LoadCursorW(nullptr, IDC_WAIT));
    RECT area{};
    GetClientRect(splash_window, &area);
    EXPECT_EQ(area.right, 248);
    EXPECT_EQ(area.bottom, 248);

    win::run_startup(window, splash);
    EXPECT_FALSE(IsWindowVisible(splash_window));
    EXPECT_TRUE(IsWindowVisible(window.handle()));
    EXPECT_EQ(text_of(window.first_name_box()), L"");
    EXPECT_EQ(text_of(window.second_name_box()), L"");
    EXPECT_EQ(GetFocus(), window.first_name_box());
    EXPECT_EQ(window.app_folder(), win::application_folder());
    EXPECT_TRUE(seen.message_boxes.empty());
    EXPECT_TRUE(seen.ends.empty());
}

TEST_F(MainWindowFixture, EveryCloseRequestOpensThePublishersPageOnceAndEnds) {
    window->set_close_handler(win::shut_down);
    type_names(L"ANA", L"MARKO");
    SendMessageW(window->handle(), WM_CLOSE, 0, 0);
    EXPECT_EQ(seen.opened_addresses, std::vector<std::wstring>{L"https://www.quillmoor.example/"});
    EXPECT_EQ(seen.ends, std::vector{win::ExitStatus::Success});
    EXPECT_FALSE(IsWindowVisible(window->handle()));
    EXPECT_TRUE(seen.message_boxes.empty());

    // a log-off is a close request like any other
    SendMessageW(window->handle(), WM_ENDSESSION, TRUE, 0);
    EXPECT_EQ(seen.opened_addresses.size(), 2u);
}

struct UntrappedCase {
    void (*raise)();
    std::wstring message;
};

class UntrappedError : public ::testing::TestWithParam<UntrappedCase> {
protected:
    RecordedSeams seen;
    SeamRecorder recorder{seen};
};

// An error no procedure traps stops at the handler: the standard message, then the end.
TEST_P(UntrappedError, ShowsTheStandardMessageAndEnds) {
    win::handle_event(GetParam().raise);
    ASSERT_EQ(seen.message_boxes.size(), 1u);
    EXPECT_EQ(seen.message_boxes[0].text, GetParam().message);
    EXPECT_EQ(seen.message_boxes[0].title, L"Heartsum");
    EXPECT_EQ(seen.message_boxes[0].icon, win::MessageIcon::Stop);
    EXPECT_EQ(seen.ends, std::vector{win::ExitStatus::Failure});
}

INSTANTIATE_TEST_SUITE_P(
    Errors, UntrappedError,
    ::testing::Values(
        UntrappedCase{[] { throw win::RuntimeError(win::ErrorNumber::FileNotFound); },
                      L"Run-time error '53':\r\n\r\nFile not found"},
        UntrappedCase{[] { throw core::Overflow(); }, L"Run-time error '6':\r\n\r\nOverflow"},
        UntrappedCase{[] { (void)win::load_picture(L"C:\\no\\such\\folder\\GO2.JPG"); },
                      L"Run-time error '76':\r\n\r\nPath not found"},
        // A programming error is no run-time error: no trap hides it.
        UntrappedCase{[] { win::run_trapped([] { throw std::logic_error("unforeseen"); }); },
                      L"Run-time error '51':\r\n\r\nInternal error"}));

TEST(TrappedError, LeavesTheProcedureSilently) {
    RecordedSeams seen;
    const SeamRecorder recorder{seen};
    int steps = 0;
    const bool finished = win::run_trapped([&] {
        ++steps;
        (void)win::load_picture(L"C:\\no\\such\\folder\\GO2.JPG");
        ++steps;
    });
    EXPECT_FALSE(finished);
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(seen.message_boxes.empty());
    EXPECT_TRUE(seen.ends.empty());
}

} // namespace
