#pragma once

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>

// The fixed layout of both windows, in pixels at 96 dpi (Qt's device-independent pixels).
namespace layout {

inline constexpr QSize kMainClientSize{500, 500};
inline constexpr QRect kResetRect{26, 354, 43, 15};
inline constexpr QRect kPvornRect{39, 381, 195, 70};
inline constexpr QRect kBasedRect{11, 460, 248, 25};
inline constexpr QRect kCalculateRect{428, 159, 56, 55};
inline constexpr QRect kPrezimeRect{152, 192, 265, 19};
inline constexpr QRect kImeRect{152, 160, 265, 19};
inline constexpr QRect kReportRect{24, 252, 457, 93};

inline constexpr QSize kSplashClientSize{248, 248};

inline constexpr int kNameMaxLength = 25;
inline constexpr int kNameFontPixels = 15;
inline constexpr int kReportFontPixels = 13;
inline constexpr QColor kNameBoxBackground{177, 90, 124};
inline constexpr QColor kTextColour{255, 255, 255};

inline const QString kMainTitle = QStringLiteral("Heartsum by Quillmoor");
inline const QString kSplashTitle = QStringLiteral("Heartsum 1.0");

// The layout's own pictures, built into the program, each with its 2x picture beside it.
inline const QString kBackgroundFile = QStringLiteral("SCREEN.JPG");
inline const QString kSplashResource = QStringLiteral(":/layout/splash.jpg");
// The window's 32 and 48 pixel icons, then the same two at 2x.
inline const QString kIconResources[] = {
    QStringLiteral(":/icons/heartsum-32.png"), QStringLiteral(":/icons/heartsum-48.png"),
    QStringLiteral(":/icons/heartsum-64.png"), QStringLiteral(":/icons/heartsum-96.png")};

} // namespace layout
