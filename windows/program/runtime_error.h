#pragma once

#include <exception>
#include <string>

namespace win {

// The run-time error numbers the program raises, with the descriptions users know them by.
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

// A run-time error: a number and its description. Raised by the system operations and by the
// numerology's overflow; caught by a procedure's trap or at a window procedure's boundary.
class RuntimeError : public std::exception {
public:
    explicit RuntimeError(ErrorNumber number);

    int number() const { return static_cast<int>(number_); }
    const std::wstring& description() const { return description_; }
    const char* what() const noexcept override { return "run-time error"; }

private:
    ErrorNumber number_;
    std::wstring description_;
};

} // namespace win
