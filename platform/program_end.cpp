/*
 * Ends the process through a replaceable seam; the real ender flushes C output streams, then calls
 * _Exit, skipping destructors and atexit handlers.
 */
#include "platform/program_end.h"

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

[[noreturn]] void end_process(ExitStatus status) {
    std::fflush(nullptr);
    std::_Exit(static_cast<int>(status));
}

} // namespace

Seam<void(ExitStatus)>& program_ender() {
    static Seam<void(ExitStatus)> ender(end_process);
    return ender;
}

void end_program(ExitStatus status) {
    program_ender()(status);
}

} // namespace platform
