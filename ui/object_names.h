#pragma once

#include <QString>

// The object names of the windows and their controls. Assistive tools, window managers and tests
// find them by these names, so they never change, whatever the code calls them.
namespace object_names {

inline const QString kMainWindow = QStringLiteral("heartsum");
inline const QString kSplashWindow = QStringLiteral("Channels");

inline const QString kFirstNameBox = QStringLiteral("ime");
inline const QString kSecondNameBox = QStringLiteral("prezime");
inline const QString kReportLabel = QStringLiteral("report");
inline const QString kGoButton = QStringLiteral("Calculate");
inline const QString kResetButton = QStringLiteral("reset");
inline const QString kCreditButton = QStringLiteral("pvorn");
inline const QString kMethodButton = QStringLiteral("based");

} // namespace object_names
