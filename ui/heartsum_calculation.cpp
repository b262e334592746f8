// GO and RESET: checking the names, valuing them and showing the report.
#include "core/name_number.h"
#include "core/verdicts.h"
#include "platform/error_boundary.h"
#include "platform/focus.h"
#include "platform/keystrokes.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "ui/heartsum.h"
#include "ui/module1.h"
#include "ui/picture_button.h"

#include <QLabel>
#include <QLineEdit>

namespace {

const QString kForbiddenCharacterWarning =
    QStringLiteral("Can't insert special characters or numbers in input boxes!");

void store_reduction(CalcState& state, const core::Reduction& reduction) {
    state.work_value = reduction.work_value;
    state.digit1 = reduction.digits[0];
    state.digit2 = reduction.digits[1];
    state.digit3 = reduction.digits[2];
    state.digit4 = reduction.digits[3];
}

} // namespace

void Heartsum::Calculate_Click() {
    platform::run_trapped([this] {
        Module1::clear_counters(state_);
        state_.names_present = 1;
        if (ime->text().isEmpty() || prezime->text().isEmpty()) {
            Module1::warn_missing_names(state_);
        }
        if (state_.names_present == 0) {
            reset_form();
            platform::send_keys(QStringLiteral("+{LEFT 2}"));
            Calculate->setEnabled(true);
            return;
        }
        Calculate->setEnabled(false);
        const QString first_name = platform::upper_case(ime->text());
        const QString second_name = platform::upper_case(prezime->text());
        ime->setText(first_name);
        prezime->setText(second_name);
        izracunaj_ime_prezime();
        if (state_.input_rejected == 1) {
            // The warning has been shown; the next GO on valid names reports as usual.
            state_.input_rejected = 0;
            reset_form();
            return;
        }
        show_report();
    });
}

void Heartsum::reset_Click() {
    reset_form();
    platform::move_focus(*ime);
}

void Heartsum::reset_form() {
    platform::run_trapped([this] {
        ime->clear();
        prezime->clear();
        Module1::clear_numbers(state_);
        Calculate->setEnabled(true);
        report->clear();
    });
}

void Heartsum::izracunaj_ime_prezime() {
    platform::run_trapped([this] {
        if (!value_name(*ime, state_.first_sum, state_.first_pos) ||
            !value_name(*prezime, state_.second_sum, state_.second_pos)) {
            platform::show_message_box(kForbiddenCharacterWarning, Module1::kAttentionTitle,
                                       platform::MessageStyle::CancelTryAgainContinue);
            state_.input_rejected = 1;
            return;
        }
        const core::Reduction first = core::reduce_to_digit(state_.first_sum);
        store_reduction(state_, first);
        const core::Reduction second = core::reduce_to_digit(state_.second_sum);
        store_reduction(state_, second);
        state_.first_number = first.work_value;
        state_.second_number = second.work_value;
    });
}

// Values the name in `box` into `sum`, from its last character to its first; false when a
// forbidden character stopped it.
bool Heartsum::value_name(const QLineEdit& box, std::int16_t& sum, std::int16_t& pos) {
    core::NameTally tally{.sum = sum, .pos = pos, .cur_code = state_.cur_code};
    const bool accepted = core::value_name(platform::ansi_codes(box.text()), tally);
    sum = tally.sum;
    pos = tally.pos;
    state_.cur_code = tally.cur_code;
    return accepted;
}

void Heartsum::show_report() {
    if (const std::optional<std::string> text =
            core::compose_report(state_.first_number, state_.second_number)) {
        report->setText(QString::fromLatin1(*text));
    }
}
