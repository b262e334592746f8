/*
 * Plans one GO. The pair is evaluated once, and each outcome sets the steps a front end performs:
 * lock, warning, reset, selection and report.
 */
#include "core/go_action.h"

#include "core/verdicts.h"

namespace core {
namespace {

// After a missing-name warning the window selects two characters to the left of the caret, as
// two presses of Shift+Left would.
constexpr int kSelectLeftAfterMissingNames = 2;

} // namespace

// Warning::None falls out of the switch and returns an empty view.
std::string_view warning_text(Warning warning) {
    switch (warning) {
    case Warning::MissingNames:
        return kMissingNamesWarning;
    case Warning::ForbiddenCharacter:
        return kForbiddenCharacterWarning;
    case Warning::None:
        break;
    }
    return {};
}

WarningStyle warning_style(Warning warning) {
    return {.stop_icon = warning == Warning::MissingNames};
}

GoAction plan_go(std::span<const std::int16_t> first_codes,
                 std::span<const std::int16_t> second_codes) {
    GoAction action;
    action.result = evaluate_pair(first_codes, second_codes);
    switch (action.result.outcome) {
    case PairOutcome::Missing:
        action.warning = Warning::MissingNames;
        action.reset_after_warning = true;
        // Only the missing-name case selects anything, and it does not lock GO, so the user can
        // type again at once.
        action.select_left = kSelectLeftAfterMissingNames;
        break;
    case PairOutcome::Rejected:
        action.lock_go = true;
        action.warning = Warning::ForbiddenCharacter;
        action.reset_after_warning = true;
        break;
    case PairOutcome::Valued:
        action.lock_go = true;
        action.report = compose_report(action.result.first_number, action.result.second_number);
        break;
    // An overflow locks GO but sets no warning and no report, so the window shows nothing.
    case PairOutcome::Overflowed:
        action.lock_go = true;
        break;
    }
    return action;
}

} // namespace core
