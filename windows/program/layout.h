#pragma once

#include <windows.h>

// The fixed layout of both windows, in pixels at 96 dots per inch; at any other density every
// figure is scaled by the window's own dots per inch, so the layout never moves against its
// artwork.
namespace layout {

struct Rect {
    int left;
    int top;
    int width;
    int height;
};

inline constexpr int kMainClientSize = 500;
inline constexpr Rect kResetButtonRect{26, 354, 43, 15};
inline constexpr Rect kCreditButtonRect{39, 381, 195, 70};
inline constexpr Rect kMethodButtonRect{11, 460, 248, 25};
inline constexpr Rect kGoButtonRect{428, 159, 56, 55};
inline constexpr Rect kSecondNameBoxRect{152, 192, 265, 19};
inline constexpr Rect kFirstNameBoxRect{152, 160, 265, 19};
inline constexpr Rect kReportLabelRect{24, 252, 457, 93};

inline constexpr int kSplashClientSize = 248;

inline constexpr int kNameFontPixels = 15;
inline constexpr int kNameTextMargin = 2;
inline constexpr int kReportFontPixels = 13;
inline constexpr COLORREF kNameBoxBackground = RGB(177, 90, 124);
inline constexpr COLORREF kTextColour = RGB(255, 255, 255);

inline constexpr int kBaseDpi = USER_DEFAULT_SCREEN_DPI;

// A length of the layout at `dpi`.
inline int scaled(int pixels, UINT dpi) {
    return MulDiv(pixels, static_cast<int>(dpi), kBaseDpi);
}

// A rectangle of the layout at `dpi`: its corner and its size each scaled, so that a control is
// exactly as large as its picture scaled to the same density.
inline RECT scaled(const Rect& rect, UINT dpi) {
    const int left = scaled(rect.left, dpi);
    const int top = scaled(rect.top, dpi);
    return {left, top, left + scaled(rect.width, dpi), top + scaled(rect.height, dpi)};
}

} // namespace layout
