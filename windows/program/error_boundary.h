#pragma once

#include "runtime_error.h"

#include <utility>
#include <windows.h>

namespace win {

// The run-time error that the exception being handled stands for: an overflow of the
// numerology is number 6, memory running out 7, anything unforeseen an internal error.
RuntimeError current_exception_as_runtime_error() noexcept;

// The standard run-time error message ("Run-time error 'N':", the description), then the end.
void report_untrapped(const RuntimeError& error);

// A procedure with an error trap: a run-time error in `body` leaves it at once, silently.
// Returns whether the body ran to its end.
template <class Body> bool run_trapped(Body&& body) {
    try {
        std::forward<Body>(body)();
        return true;
    } catch (...) {
        return false;
    }
}

// An event handler: whatever no procedure trapped stops here with the standard message and the
// end of the program, so no exception ever crosses a window procedure.
template <class Body> void handle_event(Body&& body) noexcept {
    try {
        std::forward<Body>(body)();
    } catch (...) {
        report_untrapped(current_exception_as_runtime_error());
    }
}

} // namespace win
