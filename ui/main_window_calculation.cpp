// GO and RESET: the window performs the steps core::plan_go gives, in their order.
#include "core/code_page.h"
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

// Hands core::code_page_codes the name's UTF-16 units as a pointer and a count, so no terminator
// is needed; callers pass the name already upper-cased.
std::vector<std::int16_t> codes_of(const QString& name) {
    return core::code_page_codes(
        {reinterpret_cast<const char16_t*>(name.utf16()), static_cast<std::size_t>(name.size())});
}

} // namespace

void MainWindow::on_go_clicked() {
    // An assistive tool's press arrives a moment after it was asked for, maybe after a click
    // has locked GO.
    if (!go_button_->isEnabled()) {
        return;
    }
    platform::run_trapped([this] {
        // Both names are upper-cased first, so the plan values the same text that the write-back
        // then shows.
        const QString first_name = platform::upper_case(first_name_box_->text());
        const QString second_name = platform::upper_case(second_name_box_->text());
        const core::GoAction action = core::plan_go(codes_of(first_name), codes_of(second_name));
        // A GO that locks also writes the upper-cased names back into the boxes.
        if (action.lock_go) {
            go_button_->setEnabled(false);
            write_back(first_name, second_name);
        }
        // The steps follow the plan's order, and the report is set last, after reset_form, which
        // would otherwise clear it.
        warn(action.warning);
        if (action.reset_after_warning) {
            reset_form();
        }
        platform::extend_selection_left(action.select_left);
        if (action.report) {
            report_label_->setText(QString::fromLatin1(*action.report));
        }
    });
}

// Focus moves to the first name box only after the form is cleared and GO is unlocked.
void MainWindow::on_reset_clicked() {
    reset_form();
    platform::move_focus(*first_name_box_);
}

void MainWindow::reset_form() {
    platform::run_trapped([this] {
        first_name_box_->clear();
        second_name_box_->clear();
        // This is the only place in this file where a locked GO is enabled again.
        go_button_->setEnabled(true);
        report_label_->clear();
    });
}

void MainWindow::write_back(const QString& first_name, const QString& second_name) {
    platform::set_text(*first_name_box_, first_name);
    platform::set_text(*second_name_box_, second_name);
}

void MainWindow::warn(core::Warning warning) {
    if (warning == core::Warning::None) {
        return;
    }
    // The icon comes from the warning's style; every warning gets the same three buttons, and the
    // one the user presses is not read.
    const platform::MessageStyle style{.icon = core::warning_style(warning).stop_icon
                                                   ? platform::MessageIcon::Stop
                                                   : platform::MessageIcon::None,
                                       .buttons = platform::MessageButtons::CancelTryAgainContinue};
    platform::show_message_box(QString::fromLatin1(core::warning_text(warning)),
                               user_texts::kMessageTitle, style);
}
