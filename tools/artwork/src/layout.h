#pragma once

#include <QRect>
#include <QSize>

// Where the main window places its controls over SCREEN.JPG. The background is painted around
// these rectangles and the button pictures are cut out of it at exactly these places.
namespace layout {

inline constexpr QSize kScreenSize{500, 500};
inline constexpr QRect kFirstNameBox{152, 160, 265, 19};
inline constexpr QRect kSecondNameBox{152, 192, 265, 19};
inline constexpr QRect kReport{24, 252, 457, 93};
inline constexpr QRect kGoButton{428, 159, 56, 55};
inline constexpr QRect kResetButton{26, 354, 43, 15};
inline constexpr QRect kCredit{39, 381, 195, 70};
inline constexpr QRect kCaption{11, 460, 248, 25};
inline constexpr QRect kResultPanel{14, 222, 472, 154};

inline constexpr int kCaptionRight = 144; // captions end here, left of the name boxes

inline constexpr QSize kSplashSize{250, 250};
inline constexpr QSize kSplashVisible{248, 248};

} // namespace layout
