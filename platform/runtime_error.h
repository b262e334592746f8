#pragma once

#include "core/runtime_errors.h"

#include <QString>
#include <exception>

namespace platform {

using ErrorNumber = core::ErrorNumber;

// A run-time error: a number and its description. Raised by the platform operations and by
// the numerology's overflow; caught by a procedure's trap or at the event-handler boundary.
class RuntimeError : public std::exception {
public:
    explicit RuntimeError(ErrorNumber number);

    int number() const { return static_cast<int>(number_); }
    const QString& description() const { return description_; }
    const char* what() const noexcept override { return "run-time error"; }

private:
    ErrorNumber number_;
    QString description_;
};

} // namespace platform
