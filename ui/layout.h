#pragma once

#include "core/name_pair.h"
#include "core/pictures.h"

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>
#include <string_view>

// The fixed layout of both windows, in pixels at 96 dpi (Qt's device-independent pixels).
namespace layout {

inline constexpr QSize kMainWindowSize{500, 500};
inline constexpr QRect kResetButtonRect{26, 354, 43, 15};
inline constexpr QRect kCreditButtonRect{39, 381, 195, 70};
inline constexpr QRect kMethodButtonRect{11, 460, 248, 25};
inline constexpr QRect kGoButtonRect{428, 159, 56, 55};
inline constexpr QRect kSecondNameBoxRect{152, 192, 265, 19};
inline constexpr QRect kFirstNameBoxRect{152, 160, 265, 19};
inline constexpr QRect kReportLabelRect{24, 252, 457, 93};

inline constexpr QSize kSplashWindowSize{248, 248};

inline constexpr int kNameMaxLength = static_cast<int>(core::kNameMaxLength);
inline constexpr int kNameFontPixels = 15;
inline constexpr int kReportFontPixels = 13;
inline constexpr QColor kNameBoxBackground{177, 90, 124};
inline constexpr QColor kTextColour{255, 255, 255};

// The layout's own pictures, built into the program, each with its 2x picture beside it.
// A shipped picture's resource: the IMAGE folder's pictures sit under /layout by file name.
inline QString layout_resource(std::string_view image_path) {
    const std::string_view file_name = image_path.substr(image_path.rfind('/') + 1);
    return QStringLiteral(":/layout/") +
           QString::fromLatin1(file_name.data(), static_cast<qsizetype>(file_name.size()));
}
inline const QString kBackgroundResource = layout_resource(core::pictures::kBackground);
inline const QString kSplashResource = QStringLiteral(":/layout/splash.jpg");
// The window's 32 and 48 pixel icons, then the same two at 2x.
inline const QString kIconResources[] = {
    QStringLiteral(":/icons/heartsum-32.png"), QStringLiteral(":/icons/heartsum-48.png"),
    QStringLiteral(":/icons/heartsum-64.png"), QStringLiteral(":/icons/heartsum-96.png")};

} // namespace layout
