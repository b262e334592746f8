#pragma once

#include "core/checked_int16.h"
#include "runtime_error.h"

#include <new>
#include <optional>
#include <utility>
#include <windows.h>

namespace win {

// The run-time error that the exception being handled stands for: an overflow of the
// numerology is number 6, memory running out 7, anything unforeseen an internal error.
RuntimeError current_exception_as_runtime_error() noexcept;

// The standard run-time error message ("Run-time error 'N':", the description), then the end.
void report_untrapped(const RuntimeError& error);

// Any exception escaping `body`, as the run-time error it stands for; nothing if it ran through.
template <class Body> std::optional<RuntimeError> capture_runtime_error(Body&& body) noexcept {
    try {
        std::forward<Body>(body)();
        return std::nullopt;
    } catch (...) {
        return current_exception_as_runtime_error();
    }
}

// A procedure with an error trap: a run-time error (a RuntimeError, the numerology's Overflow,
// or memory running out) leaves it at the failing step, silently. Returns whether the body ran
// to its end. Anything else is a programming error, not a run-time one: it passes on to the
// event boundary, which reports it, instead of vanishing here.
template <class Body> bool run_trapped(Body&& body) {
    try {
        std::forward<Body>(body)();
        return true;
    } catch (const RuntimeError&) {
    } catch (const core::Overflow&) {
    } catch (const std::bad_alloc&) {
    }
    return false;
}

// An event handler: whatever no procedure trapped stops here with the standard message and the
// end of the program, so no exception ever crosses a window procedure.
template <class Body> void handle_event(Body&& body) noexcept {
    if (const std::optional<RuntimeError> error = capture_runtime_error(std::forward<Body>(body))) {
        report_untrapped(*error);
    }
}

} // namespace win
