// The main window as laid out: its frame, its controls' places, the name boxes' limit and the
// order the Tab key takes.
#include "layout.h"
#include "window_fixture.h"

#include <array>
#include <oleacc.h>
#include <wrl/client.h>

namespace {

using win::PictureButton;

RECT client_rect_in_parent(HWND control) {
    RECT rect{};
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

void expect_at(HWND control, const layout::Rect& expected, UINT dpi) {
    const RECT actual = client_rect_in_parent(control);
    const RECT wanted = layout::scaled(expected, dpi);
    EXPECT_EQ(actual.left, wanted.left);
    EXPECT_EQ(actual.top, wanted.top);
    EXPECT_EQ(actual.right, wanted.right);
    EXPECT_EQ(actual.bottom, wanted.bottom);
}

class Layout : public MainWindowFixture {
protected:
    void expect_layout(UINT dpi) {
        RECT client{};
        GetClientRect(window->handle(), &client);
        EXPECT_EQ(client.right, layout::scaled(500, dpi));
        EXPECT_EQ(client.bottom, layout::scaled(500, dpi));
        expect_at(window->first_name_box(), layout::kFirstNameBoxRect, dpi);
        expect_at(window->second_name_box(), layout::kSecondNameBoxRect, dpi);
        expect_at(window->report(), layout::kReportLabelRect, dpi);
        expect_at(window->button(PictureButton::Go), layout::kGoButtonRect, dpi);
        expect_at(window->button(PictureButton::Reset), layout::kResetButtonRect, dpi);
        expect_at(window->button(PictureButton::Credit), layout::kCreditButtonRect, dpi);
        expect_at(window->button(PictureButton::Method), layout::kMethodButtonRect, dpi);
    }
};

TEST_F(Layout, HasAFixedFrameAndItsControlsAtTheirPlaces) {
    EXPECT_EQ(text_of(window->handle()), L"Heartsum by Quillmoor");
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window->handle(), GWL_STYLE));
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME);
    expect_layout(USER_DEFAULT_SCREEN_DPI);
    EXPECT_EQ(GetFocus(), window->first_name_box());
}

// The frame is centred on the work area of the primary screen.
TEST_F(Layout, StandsInTheMiddleOfTheScreen) {
    RECT frame{};
    GetWindowRect(window->handle(), &frame);
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &info);
    EXPECT_LE(std::abs((frame.left + frame.right) - (info.rcWork.left + info.rcWork.right)), 1);
    EXPECT_LE(std::abs((frame.top + frame.bottom) - (info.rcWork.top + info.rcWork.bottom)), 1);
}

// At twice the density everything is twice as large, and the pictures are the 2x artwork.
TEST_F(Layout, KeepsItsLayoutAndDrawsTheDoubleDensityPicturesAtTwoHundredPercent) {
    RECT frame{};
    GetWindowRect(window->handle(), &frame);
    SendMessageW(window->handle(), WM_DPICHANGED, MAKEWPARAM(192, 192),
                 reinterpret_cast<LPARAM>(&frame));
    expect_layout(192);
    const SIZE go = window->picture_of(PictureButton::Go).size();
    EXPECT_EQ(go.cx, 112);
    EXPECT_EQ(go.cy, 110);

    // the lit picture read at each move is the 2x file too
    SendMessageW(window->button(PictureButton::Go), WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
    EXPECT_EQ(pixels_of(window->picture_of(PictureButton::Go)),
              pixels_of(win::load_picture(pictures.picture(L"GO2@2x.JPG"))));

    // a missing 2x file falls back to its 1x file, brought to the screen's density
    DeleteFileW(pictures.picture(L"GO1@2x.JPG").c_str());
    SendMessageW(window->handle(), WM_MOUSEMOVE, 0, MAKELPARAM(300, 20));
    EXPECT_EQ(window->picture_of(PictureButton::Go).size().cx, 112);
    EXPECT_TRUE(seen.message_boxes.empty());
}

class Density : public Layout, public ::testing::WithParamInterface<UINT> {};

// At 125, 150 and 200 percent the layout grows with the density, and every button's picture,
// made from its 2x file, fills its box exactly.
TEST_P(Density, KeepsTheLayoutAndFillsEveryButtonWithItsPicture) {
    const UINT dpi = GetParam();
    RECT frame{};
    GetWindowRect(window->handle(), &frame);
    SendMessageW(window->handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                 reinterpret_cast<LPARAM>(&frame));
    expect_layout(dpi);
    for (const PictureButton which :
         {PictureButton::Go, PictureButton::Credit, PictureButton::Reset, PictureButton::Method}) {
        RECT box{};
        GetClientRect(window->button(which), &box);
        EXPECT_EQ(window->picture_of(which).size().cx, box.right);
        EXPECT_EQ(window->picture_of(which).size().cy, box.bottom);
    }
}

INSTANTIATE_TEST_SUITE_P(DotsPerInch, Density, ::testing::Values(120u, 144u, 192u));

TEST_F(Layout, NameBoxesTakeTwentyFiveCharacters) {
    for (HWND box : {window->first_name_box(), window->second_name_box()}) {
        type_into(box, std::wstring(26, L'x'));
        EXPECT_EQ(text_of(box), std::wstring(25, L'x'));
    }
}

// Tab goes from box to box and on through the picture buttons; the report takes no focus.
TEST_F(Layout, TabVisitsTheControlsInTheirOrder) {
    const std::array expected{window->second_name_box(),
                              window->button(PictureButton::Go),
                              window->button(PictureButton::Method),
                              window->button(PictureButton::Credit),
                              window->button(PictureButton::Reset),
                              window->first_name_box()};
    HWND at = window->first_name_box();
    for (HWND next : expected) {
        at = GetNextDlgTabItem(window->handle(), at, FALSE);
        EXPECT_EQ(at, next);
    }
}

// No key acts on a picture button: Space would click a plain button.
TEST_F(Layout, SpaceOnAFocusedPictureButtonDoesNothing) {
    type_names(L"ANA", L"MARKO");
    HWND go = window->button(PictureButton::Go);
    SetFocus(go);
    SendMessageW(go, WM_KEYDOWN, VK_SPACE, 0);
    SendMessageW(go, WM_KEYUP, VK_SPACE, 0);
    pump_messages();
    EXPECT_EQ(text_of(window->report()), L"");
    EXPECT_TRUE(go_enabled());
}

// What a screen reader asks of a control, through the system's accessibility layer.
struct Heard {
    std::wstring name;
    long role = 0;
    std::wstring value;
};

Heard heard(HWND control) {
    Heard result;
    Microsoft::WRL::ComPtr<IAccessible> accessible;
    if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT),
                                          IID_IAccessible,
                                          reinterpret_cast<void**>(accessible.GetAddressOf())))) {
        return result;
    }
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    if (accessible->get_accName(self, &text) == S_OK && text != nullptr) {
        result.name.assign(text, SysStringLen(text));
        SysFreeString(text);
    }
    if (accessible->get_accValue(self, &text) == S_OK && text != nullptr) {
        result.value.assign(text, SysStringLen(text));
        SysFreeString(text);
    }
    VARIANT role{};
    if (accessible->get_accRole(self, &role) == S_OK && role.vt == VT_I4) {
        result.role = role.lVal;
    }
    return result;
}

std::wstring accessible_name(HWND control) {
    return heard(control).name;
}

TEST_F(Layout, ScreenReadersHearTheButtonsAndTheReportByName) {
    EXPECT_EQ(accessible_name(window->button(PictureButton::Go)), L"GO");
    EXPECT_EQ(accessible_name(window->button(PictureButton::Reset)), L"RESET");
    enter_names_and_click_go(L"ana", L"marko");
    EXPECT_EQ(accessible_name(window->report()), text_of(window->report()));
}

// The boxes keep the system's role and value; only their names are the program's.
TEST_F(Layout, ScreenReadersHearTheNameBoxesByName) {
    type_names(L"ana", L"marko");
    const Heard first = heard(window->first_name_box());
    EXPECT_EQ(first.name, L"Your name");
    EXPECT_EQ(first.role, ROLE_SYSTEM_TEXT);
    EXPECT_EQ(first.value, L"ana");
    const Heard second = heard(window->second_name_box());
    EXPECT_EQ(second.name, L"Partner's name");
    EXPECT_EQ(second.role, ROLE_SYSTEM_TEXT);
    EXPECT_EQ(second.value, L"marko");
}

} // namespace
