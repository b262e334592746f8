#pragma once

#include "platform/seam.h"

namespace platform {

// Seconds on a monotonic clock: only differences mean anything, and the wall clock's jumps
// (midnight, a changed time zone) never show in them.
double elapsed_seconds();

Seam<double()>& monotonic_clock();

// Handles window events as they arrive, sleeping between them, and returns once `seconds`
// have passed on the monotonic clock.
void handle_events_for(double seconds);

Seam<void(double)>& event_waiter();

} // namespace platform
