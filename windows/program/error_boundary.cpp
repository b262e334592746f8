/*
 * Turns the exception being handled into a RuntimeError by rethrowing it into typed handlers. An
 * untrapped one is reported in a message box before the program ends as a failure.
 */
#include "error_boundary.h"

#include "core/checked_int16.h"
#include "seams.h"
#include "user_texts.h"

#include <new>

namespace win {

RuntimeError current_exception_as_runtime_error() noexcept {
    try {
        // This rethrows the exception currently being handled, so there must be one.
        throw;
    } catch (const RuntimeError& error) {
        return error;
    } catch (const core::Overflow&) {
        return RuntimeError(ErrorNumber::Overflow);
    } catch (const std::bad_alloc&) {
        return RuntimeError(ErrorNumber::OutOfMemory);
    } catch (...) {
        return RuntimeError(ErrorNumber::InternalError);
    }
}

void report_untrapped(const RuntimeError& error) {
    try {
        show_message_box(nullptr, user_texts::runtime_error_message(error),
                         user_texts::kProgramName, MessageIcon::Stop, MessageButtons::Ok);
    } catch (...) { // NOLINT(bugprone-empty-catch): the end below is all that is left to do
    }
    end_program(ExitStatus::Failure);
}

} // namespace win
