/*
 * Resets the figures of a CalcState and gives the start-up and warning steps that the windows
 * share; clear_counters and clear_numbers zero the same running figures and differ only in whether
 * the four digits or the two name numbers are zeroed too.
 */
#include "ui/module1.h"

#include "core/name_pair.h"
#include "platform/clock.h"
#include "platform/message_box.h"

namespace Module1 {

namespace {

// The running figures of a valuation: positions, the current code, the sums and the value being
// reduced.
void clear_running_figures(CalcState& state) {
    state.first_pos = 0;
    state.second_pos = 0;
    state.cur_code = 0;
    state.first_sum = 0;
    state.second_sum = 0;
    state.work_value = 0;
}

} // namespace

void clear_counters(CalcState& state) {
    clear_running_figures(state);
    state.digit1 = 0;
    state.digit2 = 0;
    state.digit3 = 0;
    state.digit4 = 0;
}

void clear_numbers(CalcState& state) {
    clear_running_figures(state);
    state.first_number = 0;
    state.second_number = 0;
}

void warn_missing_names(CalcState& state) {
    state.names_present = 0;
    platform::show_message_box(QString::fromLatin1(core::kMissingNamesWarning), kAttentionTitle,
                               platform::MessageStyle::StopIcon +
                                   platform::MessageStyle::CancelTryAgainContinue);
}

void splash_pause() {
    constexpr double kPauseSeconds = 3;
    const double start = platform::elapsed_seconds();
    // The clock is read again after each round, and each round gets only the time left, so 1.2
    // seconds in, the next round handles events for 1.8 seconds.
    for (double passed = 0; passed < kPauseSeconds; passed = platform::elapsed_seconds() - start) {
        platform::handle_events_for(kPauseSeconds - passed);
    }
}

} // namespace Module1
