#pragma once

#include "ui/layout.h"

#include <QRect>
#include <QSize>

// The program's own control rectangles (ui/layout.h) say where the background leaves room for
// the controls and where the button pictures are cut out. These add what only the artwork needs.
namespace layout {

inline constexpr QRect kResultPanel{14, 222, 472, 154};

inline constexpr int kCaptionRight = 144; // captions end here, left of the name boxes

inline constexpr QSize kSplashSize{250, 250};

} // namespace layout
