#pragma once

#include "platform/seam.h"

namespace platform {

enum class ExitStatus : int { Success = 0, Failure = 1 };

// Ends the whole program at once: no close request, no close handling, no further events.
// The real end never returns; a stand-in in a test does, so callers return right after it.
void end_program(ExitStatus status);

Seam<void(ExitStatus)>& program_ender();

} // namespace platform
