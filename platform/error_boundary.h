#pragma once

#include "core/checked_int16.h"
#include "platform/runtime_error.h"

#include <new>
#include <optional>

namespace platform {

// The exception in flight, as the run-time error it stands for. Call only inside a catch block.
RuntimeError current_exception_as_runtime_error() noexcept;

// Any exception escaping `procedure`, as the run-time error it stands for; nothing if it ran
// through. Everything is caught, so nothing thrown inside can reach Qt's event loop.
template <class Procedure>
std::optional<RuntimeError> capture_runtime_error(Procedure&& procedure) noexcept {
    try {
        procedure();
        return std::nullopt;
    } catch (...) {
        return current_exception_as_runtime_error();
    }
}

// An armed trap: a run-time error (a RuntimeError, the numerology's Overflow, or memory running
// out) ends `procedure` at the failing step, silently. Returns whether the procedure ran to its
// end. Anything else is a programming error, not a run-time one: it passes on to the event
// boundary, which reports it, instead of vanishing here.
template <class Procedure> bool run_trapped(Procedure&& procedure) {
    try {
        procedure();
        return true;
    } catch (const RuntimeError&) {
    } catch (const core::Overflow&) {
    } catch (const std::bad_alloc&) {
    }
    return false;
}

// Shows the standard run-time error message and ends the program with a failure status.
void report_untrapped(const RuntimeError& error);

// The boundary around every event handler: an untrapped run-time error is reported and ends the
// program.
template <class Handler> void handle_event(Handler&& handler) noexcept {
    if (const std::optional<RuntimeError> error = capture_runtime_error(handler)) {
        report_untrapped(*error);
    }
}

} // namespace platform
