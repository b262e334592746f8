#pragma once

#include "core/runtime_errors.h"

#include <exception>
#include <string>

namespace win {

using ErrorNumber = core::ErrorNumber;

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
