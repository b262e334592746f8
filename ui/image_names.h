#pragma once

#include <QString>

// The image files beside the program, named relative to its folder as the program has always
// named them; platform::join_relative maps them onto this system's paths. Each picture button
// has a normal picture and a lit one, shown while the pointer moves over it.
namespace image_names {

inline const QString kCreditNormal = QStringLiteral("\\IMAGE\\VORN-1.JPG");
inline const QString kCreditLit = QStringLiteral("\\IMAGE\\VORN-2.JPG");
inline const QString kMethodNormal = QStringLiteral("\\IMAGE\\BASEDON1.JPG");
inline const QString kMethodLit = QStringLiteral("\\IMAGE\\BASEDON2.JPG");
inline const QString kGoNormal = QStringLiteral("\\IMAGE\\GO1.JPG");
inline const QString kGoLit = QStringLiteral("\\IMAGE\\GO2.JPG");
inline const QString kResetNormal = QStringLiteral("\\IMAGE\\RESET1.JPG");
inline const QString kResetLit = QStringLiteral("\\IMAGE\\RESET2.JPG");

} // namespace image_names
