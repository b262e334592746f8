#pragma once

#include "runtime_error.h"

#include <string>
#include <string_view>

// The texts the Windows program shows or tells screen readers, apart from the numerology's own
// (its warnings, their title and the report come from core).
namespace user_texts {

inline constexpr std::wstring_view kProgramName = L"Heartsum";
inline constexpr std::wstring_view kMainWindowTitle = L"Heartsum by Quillmoor";
inline constexpr std::wstring_view kSplashWindowTitle = L"Heartsum 1.0";
inline constexpr std::wstring_view kPublisherPage = L"https://www.quillmoor.example/";

// The layout's own texts of the name boxes, emptied before the user sees them.
inline constexpr std::wstring_view kFirstNameBoxText = L"Enter first name";
inline constexpr std::wstring_view kSecondNameBoxText = L"Enter second name";

// What screen readers announce for each control; the report is read by its own text.
inline constexpr std::wstring_view kFirstNameBoxAccessibleName = L"Your name";
inline constexpr std::wstring_view kSecondNameBoxAccessibleName = L"Partner's name";
inline constexpr std::wstring_view kGoButtonAccessibleName = L"GO";
inline constexpr std::wstring_view kResetButtonAccessibleName = L"RESET";
inline constexpr std::wstring_view kCreditButtonAccessibleName = L"Made by Quillmoor";
inline constexpr std::wstring_view kMethodButtonAccessibleName = L"About the method";

inline std::wstring runtime_error_message(const win::RuntimeError& error) {
    return L"Run-time error '" + std::to_wstring(error.number()) + L"':\r\n\r\n" +
           error.description();
}

inline std::wstring damaged_picture_message(std::wstring_view path) {
    return L"The picture file\r\n" + std::wstring(path) +
           L"\r\nis missing or has been changed.\r\n\r\nPlease reinstall Heartsum.";
}

inline std::wstring failed_start_message(std::wstring_view folder) {
    return L"Heartsum cannot start from the folder\r\n" + std::wstring(folder) +
           L"\r\n\r\nPlease move Heartsum to a folder whose name contains only valid "
           L"characters, or reinstall it.";
}

} // namespace user_texts
