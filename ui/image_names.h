#pragma once

#include <QString>

// The image files beside the program, named relative to its folder as the program has always
// named them; platform::join_relative maps them onto this system's paths.
namespace image_names {

inline const QString kVorn1 = QStringLiteral("\\IMAGE\\VORN-1.JPG");
inline const QString kVorn2 = QStringLiteral("\\IMAGE\\VORN-2.JPG");
inline const QString kBasedOn1 = QStringLiteral("\\IMAGE\\BASEDON1.JPG");
inline const QString kBasedOn2 = QStringLiteral("\\IMAGE\\BASEDON2.JPG");
inline const QString kGo1 = QStringLiteral("\\IMAGE\\GO1.JPG");
inline const QString kGo2 = QStringLiteral("\\IMAGE\\GO2.JPG");
inline const QString kReset1 = QStringLiteral("\\IMAGE\\RESET1.JPG");
inline const QString kReset2 = QStringLiteral("\\IMAGE\\RESET2.JPG");

} // namespace image_names
