/*
 * Checks plan_go, which turns two names' code lists into one GoAction holding every step a front
 * end takes for GO: whether GO locks, which warning shows, whether the inputs are reset after it,
 * the selection value and the report text, if any. Names are written as ASCII strings whose bytes
 * serve directly as codes. A second test checks each warning's text, its icon style and the shared
 * title.
 */
#include "core/go_action.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Each char becomes its code unchanged, which matches the code page only for ASCII.
std::vector<std::int16_t> codes_of(const std::string& name) {
    return {name.begin(), name.end()};
}

// The steps a front end performs for one GO, in their order.
struct GoCase {
    std::string first;
    std::string second;
    bool lock_go;
    core::Warning warning;
    bool reset_after_warning;
    int select_left;
    // Absent whenever a warning or an overflow stops GO before a result.
    std::optional<std::string> report;
};

void PrintTo(const GoCase& c, std::ostream* out) {
    *out << '"' << c.first.substr(0, 12) << "\" and \"" << c.second.substr(0, 12) << '"';
}

class PlanGo : public ::testing::TestWithParam<GoCase> {};

TEST_P(PlanGo, GivesEveryStepOfTheOutcome) {
    const GoCase& c = GetParam();
    // In the cases, "  " counts as a missing name and is judged before the digit in "A1"; 521
    // question marks sum to 521 × 63 = 32823, past 32767, so GO only locks with no warning; "ANA"
    // and "MARKO" give 3 and 6.
    const core::GoAction action = core::plan_go(codes_of(c.first), codes_of(c.second));
    EXPECT_EQ(action.lock_go, c.lock_go);
    EXPECT_EQ(action.warning, c.warning);
    EXPECT_EQ(action.reset_after_warning, c.reset_after_warning);
    EXPECT_EQ(action.select_left, c.select_left);
    EXPECT_EQ(action.report, c.report);
}

// A missing name warns and clears before anything else changes and leaves GO free; a forbidden
// character locks GO, then warns and clears; an overflow only locks GO.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, PlanGo,
    ::testing::Values(
        GoCase{"ANA", "", false, core::Warning::MissingNames, true, 2, std::nullopt},
        GoCase{"  ", "A1", false, core::Warning::MissingNames, true, 2, std::nullopt},
        GoCase{"ANA", "B@", true, core::Warning::ForbiddenCharacter, true, 0, std::nullopt},
        GoCase{std::string(521, '?'), "ANA", true, core::Warning::None, false, 0, std::nullopt},
        GoCase{"ANA", "MARKO", true, core::Warning::None, false, 0,
               "Heartsums are: 3 and 6\r\n\r\nThey can form a stable relationship, "
               "especially if number 3 is a male."}));

// Warning::None has an empty text; only the missing-name warning uses the stop icon.
TEST(Warnings, CarryTheirOwnTextsAndOnlyTheMissingNameTheStopIcon) {
    EXPECT_EQ(core::warning_text(core::Warning::MissingNames), "Insert first and second name!");
    EXPECT_EQ(core::warning_text(core::Warning::ForbiddenCharacter),
              "Can't insert special characters or numbers in input boxes!");
    EXPECT_EQ(core::warning_text(core::Warning::None), "");
    EXPECT_TRUE(core::warning_style(core::Warning::MissingNames).stop_icon);
    EXPECT_FALSE(core::warning_style(core::Warning::ForbiddenCharacter).stop_icon);
    EXPECT_EQ(core::kAttentionTitle, "Heartsum - Attention!");
}

} // namespace
