// GO and RESET. What a GO means is core's plan; the window only carries it out, step by step.
#include "core/go_action.h"
#include "error_boundary.h"
#include "main_window.h"
#include "seams.h"
#include "text.h"

namespace win {
namespace {

// The missing-names warning alone carries the stop icon; every warning offers Cancel, Try Again
// and Continue, and the answer is not read, so the plan goes on the same way whichever is pressed.
void warn(HWND owner, core::Warning warning) {
    const bool missing = warning == core::Warning::MissingNames;
    show_message_box(
        owner, from_latin1(core::warning_text(warning)), from_latin1(core::kAttentionTitle),
        missing ? MessageIcon::Stop : MessageIcon::None, MessageButtons::CancelTryAgainContinue);
}

} // namespace

void MainWindow::on_go_clicked() {
    // A screen reader's press may arrive after a click has locked GO.
    if (IsWindowEnabled(button(PictureButton::Go)) == FALSE) {
        return;
    }
    run_trapped([this] {
        // Both names are upper-cased before planning, and when GO locks they are written back in
        // that form, so the boxes show what was judged.
        const std::wstring first_name = upper_case(window_text(first_name_box_));
        const std::wstring second_name = upper_case(window_text(second_name_box_));
        const core::GoAction action =
            core::plan_go(name_codes(first_name), name_codes(second_name));
        if (action.lock_go) {
            EnableWindow(button(PictureButton::Go), FALSE);
            set_window_text(first_name_box_, first_name);
            set_window_text(second_name_box_, second_name);
        }
        if (action.warning != core::Warning::None) {
            warn(window_, action.warning);
        }
        // The warning box is modal, so a reset the plan asks for happens only after the user has
        // closed it.
        if (action.reset_after_warning) {
            reset_form();
        }
        // Sends Shift with Left Arrow select_left times to the control holding the keyboard,
        // selecting that many characters to the left of the caret.
        if (action.select_left > 0) {
            selection_extender()(action.select_left);
        }
        if (action.report) {
            set_report(from_latin1(*action.report));
        }
    });
}

void MainWindow::on_reset_clicked() {
    reset_form();
    SetFocus(first_name_box_);
    // A focus that did not land in the first name box raises a run-time error, and unlike the
    // reset before it, nothing here traps it.
    if (GetFocus() != first_name_box_) {
        throw RuntimeError(ErrorNumber::InvalidProcedureCall);
    }
}

void MainWindow::reset_form() {
    run_trapped([this] {
        set_window_text(first_name_box_, L"");
        set_window_text(second_name_box_, L"");
        EnableWindow(button(PictureButton::Go), TRUE);
        set_report(L"");
    });
}

} // namespace win
