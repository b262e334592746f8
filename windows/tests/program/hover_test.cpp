// The picture buttons light up under the pointer and come back over the bare surface, each
// swap reading its file anew.
#include "window_fixture.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using win::PictureButton;

constexpr std::array kAllButtons{PictureButton::Go, PictureButton::Credit, PictureButton::Reset,
                                 PictureButton::Method};

struct ButtonFiles {
    PictureButton button;
    const wchar_t* normal;
    const wchar_t* lit;
};

constexpr std::array kFiles{ButtonFiles{PictureButton::Go, L"GO1.JPG", L"GO2.JPG"},
                            ButtonFiles{PictureButton::Credit, L"VORN-1.JPG", L"VORN-2.JPG"},
                            ButtonFiles{PictureButton::Reset, L"RESET1.JPG", L"RESET2.JPG"},
                            ButtonFiles{PictureButton::Method, L"BASEDON1.JPG", L"BASEDON2.JPG"}};

class Hover : public MainWindowFixture {
protected:
    void move_over(PictureButton which) {
        SendMessageW(window->button(which), WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
    }
    void move_over_surface() {
        SendMessageW(window->handle(), WM_MOUSEMOVE, 0, MAKELPARAM(300, 20));
    }

    bool shows(PictureButton which, const wchar_t* file) {
        return pixels_of(window->picture_of(which)) ==
               pixels_of(win::load_picture(pictures.picture(file)));
    }
};

TEST_F(Hover, EachButtonLightsUpAndTheSurfaceRestoresAllFour) {
    for (const ButtonFiles& files : kFiles) {
        EXPECT_TRUE(shows(files.button, files.normal)); // the layout's picture at first
        move_over(files.button);
        EXPECT_TRUE(shows(files.button, files.lit));
    }
    move_over_surface();
    for (const ButtonFiles& files : kFiles) {
        EXPECT_TRUE(shows(files.button, files.normal));
    }
}

// Each move reads the file again: a changed file shows at the next move, without a restart.
TEST_F(Hover, AChangedFileShowsAtTheNextMove) {
    move_over(PictureButton::Go);
    CopyFileW(pictures.picture(L"RESET2.JPG").c_str(), pictures.picture(L"GO2.JPG").c_str(), FALSE);
    move_over(PictureButton::Go);
    EXPECT_TRUE(shows(PictureButton::Go, L"RESET2.JPG"));
}

// A lit picture that cannot be read is only a missing decoration: no message, no end, and the
// button keeps what it shows.
TEST_F(Hover, AMissingLitPictureLeavesTheButtonAsItWas) {
    DeleteFileW(pictures.picture(L"GO2.JPG").c_str());
    move_over(PictureButton::Go);
    EXPECT_TRUE(shows(PictureButton::Go, L"GO1.JPG"));
    EXPECT_TRUE(seen.message_boxes.empty());
    EXPECT_TRUE(seen.ends.empty());
}

// A lit picture that is no picture, or one whose header claims a size no memory holds, is
// treated as a missing one.
class DamagedLitPicture : public Hover, public ::testing::WithParamInterface<bool> {};

TEST_P(DamagedLitPicture, LeavesTheButtonAsItWas) {
    const std::wstring path = pictures.picture(L"GO2.JPG");
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    if (GetParam()) { // 65535 x 65535 in the frame header
        const std::size_t frame = bytes.find("\xFF\xC0");
        ASSERT_NE(frame, std::string::npos);
        bytes.replace(frame + 5, 4, "\xFF\xFF\xFF\xFF");
    } else {
        bytes = "not a picture at all";
    }
    std::ofstream(std::filesystem::path(path), std::ios::binary | std::ios::trunc) << bytes;
    move_over(PictureButton::Go);
    EXPECT_TRUE(shows(PictureButton::Go, L"GO1.JPG"));
    EXPECT_TRUE(seen.message_boxes.empty());
    EXPECT_TRUE(seen.ends.empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedLitPicture, ::testing::Bool());

// The restore stops silently at the first picture that fails; the buttons after it keep what
// they show.
TEST_F(Hover, TheRestoreStopsAtTheFirstMissingPicture) {
    for (const PictureButton button : kAllButtons) {
        move_over(button);
    }
    DeleteFileW(pictures.picture(L"RESET1.JPG").c_str());
    move_over_surface();
    EXPECT_TRUE(shows(PictureButton::Go, L"GO1.JPG"));
    EXPECT_TRUE(shows(PictureButton::Credit, L"VORN-1.JPG"));
    EXPECT_TRUE(shows(PictureButton::Reset, L"RESET2.JPG"));
    EXPECT_TRUE(shows(PictureButton::Method, L"BASEDON2.JPG"));
    EXPECT_TRUE(seen.message_boxes.empty());
    EXPECT_TRUE(seen.ends.empty());
}

// Pointer moves as the system routes them, from input given to the system as the mouse gives
// it, all through the one input queue so that presses and moves keep their order.
class RoutedHover : public Hover {
protected:
    void pointer_to(HWND control, int x, int y) {
        POINT point{x, y};
        ClientToScreen(control, &point);
        INPUT input{};
        input.type = INPUT_MOUSE;
        input.mi.dx = MulDiv(point.x, 65536, GetSystemMetrics(SM_CXSCREEN));
        input.mi.dy = MulDiv(point.y, 65536, GetSystemMetrics(SM_CYSCREEN));
        input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
        send(input);
    }
    void press(DWORD flag) {
        INPUT input{};
        input.type = INPUT_MOUSE;
        input.mi.dwFlags = flag;
        send(input);
    }

private:
    // The input reaches the window's queue through the system, a moment later.
    void send(INPUT& input) {
        SendInput(1, &input, sizeof(input));
        for (int i = 0; i < 5; ++i) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
            pump_messages();
        }
    }
};

// A locked GO takes no pointer moves: they reach the surface, which restores all four.
TEST_F(RoutedHover, AMoveOverALockedGoRestoresThePictures) {
    move_over(PictureButton::Credit);
    enter_names_and_click_go(L"ANA", L"MARKO");
    ASSERT_FALSE(go_enabled());
    pointer_to(window->button(PictureButton::Go), 10, 10);
    pointer_to(window->button(PictureButton::Go), 20, 20);
    EXPECT_TRUE(shows(PictureButton::Credit, L"VORN-1.JPG"));
    EXPECT_TRUE(shows(PictureButton::Go, L"GO1.JPG"));
}

// A press, and the drag that follows it, stay with the control pressed until the release (after
// which the system itself gives the window under the pointer a move).
TEST_F(RoutedHover, ADragFromTheReportRestoresNothing) {
    pointer_to(window->report(), 30, 30);
    move_over(PictureButton::Credit);
    press(MOUSEEVENTF_LEFTDOWN);
    pointer_to(window->handle(), 300, 20);
    pointer_to(window->handle(), 310, 25);
    EXPECT_TRUE(shows(PictureButton::Credit, L"VORN-2.JPG"));
    press(MOUSEEVENTF_LEFTUP);
}

TEST_F(RoutedHover, ADragFromAButtonKeepsLightingIt) {
    pointer_to(window->button(PictureButton::Reset), 5, 5);
    press(MOUSEEVENTF_LEFTDOWN);
    pointer_to(window->handle(), 300, 20);
    pointer_to(window->button(PictureButton::Go), 10, 10);
    EXPECT_TRUE(shows(PictureButton::Reset, L"RESET2.JPG"));
    EXPECT_TRUE(shows(PictureButton::Go, L"GO1.JPG"));
    press(MOUSEEVENTF_LEFTUP);
}

TEST_F(RoutedHover, ADragFromTheSurfaceKeepsRestoring) {
    move_over(PictureButton::Credit);
    pointer_to(window->handle(), 300, 20);
    press(MOUSEEVENTF_LEFTDOWN);
    move_over(PictureButton::Credit);
    pointer_to(window->button(PictureButton::Go), 10, 10);
    EXPECT_TRUE(shows(PictureButton::Credit, L"VORN-1.JPG"));
    EXPECT_TRUE(shows(PictureButton::Go, L"GO1.JPG"));
    press(MOUSEEVENTF_LEFTUP);
}

} // namespace
