#include "ui/module1.h"

#include "platform/message_box.h"

namespace Module1 {

void clear_counters(CalcState& state) {
    state.first_pos = 0;
    state.second_pos = 0;
    state.cur_code = 0;
    state.first_sum = 0;
    state.second_sum = 0;
    state.work_value = 0;
    state.digit1 = 0;
    state.digit2 = 0;
    state.digit3 = 0;
    state.digit4 = 0;
}

void warn_missing_names(CalcState& state) {
    state.names_present = 0;
    platform::show_message_box(
        QStringLiteral("Insert first and second name!"), kAttentionTitle,
        platform::MessageStyle::StopIcon + platform::MessageStyle::CancelTryAgainContinue);
}

} // namespace Module1
