/*
 * Turns the exception in flight into a numbered run-time error, and reports an untrapped one in a
 * stop box before ending the program with a failure status.
 */
#include "platform/error_boundary.h"

#include "core/checked_int16.h"
#include "platform/message_box.h"
#include "platform/program_end.h"

#include <new>

namespace platform {

RuntimeError current_exception_as_runtime_error() noexcept {
    try {
        // Rethrows the current exception so the clauses below can sort it by type; anything
        // unrecognised becomes InternalError.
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
    const QString text =
        QStringLiteral("Run-time error '%1':\n\n%2").arg(error.number()).arg(error.description());
    show_message_box(text, QStringLiteral("Heartsum"), {.icon = MessageIcon::Stop});
    end_program(ExitStatus::Failure);
}

} // namespace platform
