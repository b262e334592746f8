#include "platform/clock.h"

#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <cmath>

namespace platform {
namespace {

double steady_seconds() {
    using Seconds = std::chrono::duration<double>;
    return std::chrono::duration_cast<Seconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A nested event loop that a precise timer ends: events are handled as they come and the
// thread sleeps in between, so waiting costs no processor time.
void wait_handling_events(double seconds) {
    if (seconds <= 0) {
        return;
    }
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(static_cast<int>(std::ceil(seconds * 1000.0)));
    loop.exec();
}

} // namespace

Seam<double()>& monotonic_clock() {
    static Seam<double()> clock(steady_seconds);
    return clock;
}

double elapsed_seconds() {
    return monotonic_clock()();
}

Seam<void(double)>& event_waiter() {
    static Seam<void(double)> waiter(wait_handling_events);
    return waiter;
}

void handle_events_for(double seconds) {
    event_waiter()(seconds);
}

} // namespace platform
