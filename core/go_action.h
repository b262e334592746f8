#pragma once

#include "core/name_pair.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace core {

// The title of every warning the user is shown.
inline constexpr std::string_view kAttentionTitle = "Heartsum - Attention!";

// What the user is told when a name is missing, and when a name holds a forbidden character.
inline constexpr std::string_view kMissingNamesWarning = "Insert first and second name!";
inline constexpr std::string_view kForbiddenCharacterWarning =
    "Can't insert special characters or numbers in input boxes!";

enum class Warning { None, MissingNames, ForbiddenCharacter };

// How a warning's box looks: both offer Cancel, Try Again and Continue, and the answer is not
// used; the missing-name warning carries the stop icon, the other none.
struct WarningStyle {
    bool stop_icon = false;
};

// The text of a warning; empty for Warning::None.
std::string_view warning_text(Warning warning);
WarningStyle warning_style(Warning warning);

// What one GO does. Every front end performs these steps in this order, and nothing else:
//  1. lock_go: GO is disabled until RESET, and both names are written back in capitals;
//  2. warning: this modal warning is shown;
//  3. reset_after_warning: RESET's clearing (both boxes and the report emptied, GO enabled);
//  4. select_left: this many characters to the left of the caret in the focused box are
//     selected, as Shift+Left pressed that often;
//  5. report: this text (lines ending in CR LF) is shown.
// A missing name warns before anything changes; an overflow locks GO and shows nothing.
struct GoAction {
    PairResult result;
    bool lock_go = false;
    Warning warning = Warning::None;
    bool reset_after_warning = false;
    int select_left = 0;
    std::optional<std::string> report;
};

// The GO for two names given as the codes of their upper case (code_page_codes).
GoAction plan_go(std::span<const std::int16_t> first_codes,
                 std::span<const std::int16_t> second_codes);

} // namespace core
