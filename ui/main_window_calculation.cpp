// GO and RESET: checking the names, valuing them and showing the report.
#include "core/verdicts.h"
#include "platform/error_boundary.h"
#include "platform/focus.h"
#include "platform/message_box.h"
#include "platform/selection.h"
#include "platform/text.h"
#include "platform/text_box.h"
#include "ui/main_window.h"
#include "ui/picture_button.h"
#include "ui/user_texts.h"

#include <QLabel>
#include <QLineEdit>

namespace {

void warn(std::string_view warning, platform::MessageStyle style) {
    platform::show_message_box(QString::fromLatin1(warning), user_texts::kMessageTitle, style);
}

} // namespace

// A missing name is warned about before anything else changes. A given pair locks GO and is
// written back in capitals before its warning or its report; an overflow part-way stops there,
// silently.
void MainWindow::on_go_clicked() {
    // An assistive tool's press arrives a moment after it was asked for, maybe after a click
    // has locked GO.
    if (!go_button_->isEnabled()) {
        return;
    }
    platform::run_trapped([this] {
        state_.clear_counters();
        const QString first_name = platform::upper_case(first_name_box_->text());
        const QString second_name = platform::upper_case(second_name_box_->text());
        const std::optional<core::PairOutcome> outcome = value_names(first_name, second_name);
        if (outcome == core::PairOutcome::Missing) {
            clear_after_missing_names();
            return;
        }
        go_button_->setEnabled(false);
        platform::set_text(*first_name_box_, first_name);
        platform::set_text(*second_name_box_, second_name);
        if (outcome == core::PairOutcome::Rejected) {
            warn(core::kForbiddenCharacterWarning,
                 {.buttons = platform::MessageButtons::CancelTryAgainContinue});
            reset_form();
        } else if (outcome == core::PairOutcome::Valued) {
            show_report();
        }
    });
}

void MainWindow::on_reset_clicked() {
    reset_form();
    platform::move_focus(*first_name_box_);
}

void MainWindow::reset_form() {
    platform::run_trapped([this] {
        first_name_box_->clear();
        second_name_box_->clear();
        state_.clear_numbers();
        go_button_->setEnabled(true);
        report_label_->clear();
    });
}

// The pair's outcome, valued into the state in place; nothing when an overflow ends the
// valuation part-way, which leaves the running figures it reached and no number.
std::optional<core::PairOutcome> MainWindow::value_names(const QString& first_name,
                                                         const QString& second_name) {
    std::optional<core::PairOutcome> outcome;
    platform::run_trapped([&] {
        outcome = core::evaluate_pair(platform::ansi_codes(first_name),
                                      platform::ansi_codes(second_name), state_.valuation);
    });
    return outcome;
}

void MainWindow::clear_after_missing_names() {
    warn(core::kMissingNamesWarning, {.icon = platform::MessageIcon::Stop,
                                      .buttons = platform::MessageButtons::CancelTryAgainContinue});
    reset_form();
    platform::extend_selection_left(2);
    go_button_->setEnabled(true);
}

void MainWindow::show_report() {
    const core::PairValuation& valuation = state_.valuation;
    if (const std::optional<std::string> text =
            core::compose_report(valuation.first_number, valuation.second_number)) {
        report_label_->setText(QString::fromLatin1(*text));
    }
}
