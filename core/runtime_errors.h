#pragma once

#include <string_view>

namespace core {

// The run-time error numbers every edition raises, with the descriptions users know them by.
// Each face wraps them in its own error type and text; the table lives here once.
enum class ErrorNumber : int {
    InvalidProcedureCall = 5,
    Overflow = 6,
    OutOfMemory = 7,
    InternalError = 51,
    FileNotFound = 53,
    PathFileAccessError = 75,
    PathNotFound = 76,
    InvalidPicture = 481,
};

constexpr std::string_view error_description(ErrorNumber number) {
    switch (number) {
    case ErrorNumber::InvalidProcedureCall:
        return "Invalid procedure call or argument";
    case ErrorNumber::Overflow:
        return "Overflow";
    case ErrorNumber::OutOfMemory:
        return "Out of memory";
    case ErrorNumber::InternalError:
        return "Internal error";
    case ErrorNumber::FileNotFound:
        return "File not found";
    case ErrorNumber::PathFileAccessError:
        return "Path/File access error";
    case ErrorNumber::PathNotFound:
        return "Path not found";
    case ErrorNumber::InvalidPicture:
        return "Invalid picture";
    }
    return "Application-defined or object-defined error";
}

} // namespace core
