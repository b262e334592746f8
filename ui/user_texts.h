#pragma once

#include "core/go_action.h"

#include <QString>

// The texts the windows show or tell assistive tools, apart from the numerology's own.
namespace user_texts {

inline const QString kMainWindowTitle = QStringLiteral("Heartsum by Quillmoor");
inline const QString kSplashWindowTitle = QStringLiteral("Heartsum 1.0");
// The title of every warning the program gives, kept in core with the warnings themselves.
inline const QString kMessageTitle = QString::fromLatin1(core::kAttentionTitle);

// The layout's own texts of the name boxes, emptied before the user sees them.
inline const QString kFirstNameBoxText = QStringLiteral("Enter first name");
inline const QString kSecondNameBoxText = QStringLiteral("Enter second name");

// What screen readers announce for each control.
inline const QString kFirstNameBoxAccessibleName = QStringLiteral("Your first and last name");
inline const QString kSecondNameBoxAccessibleName = QStringLiteral("Partner's first and last name");
inline const QString kGoButtonAccessibleName = QStringLiteral("Go: calculate the heartsums");
inline const QString kResetButtonAccessibleName = QStringLiteral("Reset");
inline const QString kCreditButtonAccessibleName = QStringLiteral("Made by Quillmoor");
inline const QString kMethodButtonAccessibleName = QStringLiteral("About the method");

} // namespace user_texts
