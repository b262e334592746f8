// GO and RESET: checking the names, valuing them and showing the report.
#include "core/name_pair.h"
#include "core/verdicts.h"
#include "platform/error_boundary.h"
#include "platform/focus.h"
#include "platform/keystrokes.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "platform/text_box.h"
#include "ui/heartsum.h"
#include "ui/module1.h"
#include "ui/picture_button.h"

#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>

namespace {

// The test is made on the text's ANSI codes through core, not on the Qt string itself.
bool is_missing(const QLineEdit& box) {
    return core::is_missing_name(platform::ansi_codes(box.text()));
}

// Copies the state's 16-bit figures into a valuation so value_pair carries on from whatever the
// state holds; digit1 to digit4 fill the digits in that order.
core::PairValuation running_figures(const CalcState& state) {
    return {.first_sum = state.first_sum,
            .second_sum = state.second_sum,
            .first_pos = state.first_pos,
            .second_pos = state.second_pos,
            .cur_code = state.cur_code,
            .reduction = {.work_value = state.work_value,
                          .digits = {state.digit1, state.digit2, state.digit3, state.digit4}}};
}

void store_running_figures(CalcState& state, const core::PairValuation& valuation) {
    state.first_sum = valuation.first_sum;
    state.second_sum = valuation.second_sum;
    state.first_pos = valuation.first_pos;
    state.second_pos = valuation.second_pos;
    state.cur_code = valuation.cur_code;
    state.work_value = valuation.reduction.work_value;
    state.digit1 = valuation.reduction.digits[0];
    state.digit2 = valuation.reduction.digits[1];
    state.digit3 = valuation.reduction.digits[2];
    state.digit4 = valuation.reduction.digits[3];
}

} // namespace

// GO zeroes the counters and assumes both names are present, leaving the missing-name warning to
// clear that flag. Otherwise it disables GO, upper-cases both names and writes them back, then
// values them. Only a valuation that finishes without rejection reaches the report.
void Heartsum::Calculate_Click() {
    platform::run_trapped([this] {
        Module1::clear_counters(state_);
        state_.names_present = 1;
        if (is_missing(*ime) || is_missing(*prezime)) {
            Module1::warn_missing_names(state_);
        }
        // This reads names_present after warn_missing_names, the only call here that may clear it,
        // so the form is reset only when a name was missing.
        if (state_.names_present == 0) {
            reset_form();
            platform::send_keys(QStringLiteral("+{LEFT 2}"));
            Calculate->setEnabled(true);
            return;
        }
        // GO stays disabled through the valuation and the report; only reset_form turns it back
        // on.
        Calculate->setEnabled(false);
        const QString first_name = platform::upper_case(ime->text());
        const QString second_name = platform::upper_case(prezime->text());
        platform::set_text(*ime, first_name);
        platform::set_text(*prezime, second_name);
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
    // Focus moves to the first name box only after the form has been cleared.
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

// Values both names from their boxes. The running figures reach the state even when an overflow
// ends the valuation part-way; the numbers only when it completes.
void Heartsum::izracunaj_ime_prezime() {
    platform::run_trapped([this] {
        core::PairValuation valuation = running_figures(state_);
        // The guard writes the running figures back on every way out of this block, whether the
        // early return or an error raised inside value_pair, so figures reached part-way survive.
        const auto keep_figures = qScopeGuard([&] { store_running_figures(state_, valuation); });
        if (!core::value_pair(platform::ansi_codes(ime->text()),
                              platform::ansi_codes(prezime->text()), valuation)) {
            platform::show_message_box(QString::fromLatin1(core::kForbiddenCharacterWarning),
                                       Module1::kAttentionTitle,
                                       platform::MessageStyle::CancelTryAgainContinue);
            state_.input_rejected = 1;
            return;
        }
        // Reached only when value_pair returns true.
        state_.first_number = valuation.first_number;
        state_.second_number = valuation.second_number;
    });
}

void Heartsum::show_report() {
    // When compose_report yields nothing, the label keeps whatever it already showed.
    if (const std::optional<std::string> text =
            core::compose_report(state_.first_number, state_.second_number)) {
        report->setText(QString::fromLatin1(*text));
    }
}
