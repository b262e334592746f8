/*
 * Tests core::is_missing_name and core::evaluate_pair on names turned into 16-bit codes, one code
 * per byte of a std::string. MissingName fixes which strings count as missing: empty or spaces
 * only, while a tab or a 0xA0 byte makes a name given. EvaluatePair fixes both the outcome and the
 * two numbers of each pair, including which failure wins when both names have one. The PrintTo
 * overloads only change how gtest names each parameter in its output.
 */
#include "core/name_pair.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Each char is widened on its own, so on platforms where char is signed the byte 0xA0 becomes the
// negative code -96 rather than 160.
std::vector<std::int16_t> codes_of(const std::string& name) {
    return {name.begin(), name.end()};
}

struct MissingCase {
    std::string name;
    bool missing;
};

// Bytes outside printable ASCII are escaped, and masking with 0xFF keeps a negative char to two
// hex digits: "\xA0" prints as \xa0, not as a sign-extended value.
void PrintTo(const MissingCase& c, std::ostream* out) {
    *out << '"';
    for (const char character : c.name) {
        if (character >= ' ' && character <= '~') {
            *out << character;
        } else {
            *out << "\\x" << std::hex << (static_cast<int>(character) & 0xFF) << std::dec;
        }
    }
    *out << '"' << (c.missing ? " is missing" : " is given");
}

class MissingName : public ::testing::TestWithParam<MissingCase> {};

TEST_P(MissingName, OnlyBlanksOrNothing) {
    EXPECT_EQ(core::is_missing_name(codes_of(GetParam().name)), GetParam().missing);
}

INSTANTIATE_TEST_SUITE_P(Names, MissingName,
                         ::testing::Values(MissingCase{"", true}, MissingCase{" ", true},
                                           MissingCase{"     ", true}, MissingCase{" A ", false},
                                           MissingCase{"?", false}, MissingCase{"\t", false},
                                           MissingCase{"\xA0", false})); // no-break space

// 521 question marks are worth 63 each: 32823 leaves the 16-bit range.
const std::string kOverflowingName(521, '?');

struct PairCase {
    std::string first;
    std::string second;
    core::PairOutcome outcome;
    std::int16_t first_number; // 0 where nothing may be written
    std::int16_t second_number;

    std::vector<std::int16_t> first_codes() const { return codes_of(first); }
    std::vector<std::int16_t> second_codes() const { return codes_of(second); }
};

void PrintTo(const PairCase& c, std::ostream* out) {
    const auto shown = [](const std::string& name) {
        // Long names are shown by their length only, so kOverflowingName appears as "521
        // characters" instead of 521 question marks.
        return name.size() > 40 ? std::to_string(name.size()) + " characters" : name;
    };
    *out << '"' << shown(c.first) << "\" and \"" << shown(c.second) << '"';
}

class EvaluatePair : public ::testing::TestWithParam<PairCase> {};

// A missing name wins over a forbidden character in the other, the first name's forbidden
// character over an overflow in the second, and numbers come only with a valued pair.
TEST_P(EvaluatePair, MissingNamesFirstThenTheValuation) {
    const PairCase& c = GetParam();
    // Both names go in as codes together, because the outcome depends on the pair and not on each
    // name alone.
    const core::PairResult result = core::evaluate_pair(c.first_codes(), c.second_codes());
    EXPECT_EQ(result.outcome, c.outcome);
    // Numbers are compared even for failed outcomes, which holds evaluate_pair to writing 0 into
    // both when the pair is not Valued.
    EXPECT_EQ(result.first_number, c.first_number);
    EXPECT_EQ(result.second_number, c.second_number);
}

// The last case is the edge of the range: 520 × 63 = 32760 still fits under 32767 and gives a
// Valued pair, while one more question mark overflows. "A1B" against the overflowing name is
// Rejected, not Overflowed, and the "ANA"/"B@" case shows a forbidden character in the second name
// rejects the pair.
INSTANTIATE_TEST_SUITE_P(
    Pairs, EvaluatePair,
    ::testing::Values(PairCase{"ANA", "MARKO", core::PairOutcome::Valued, 3, 6},
                      PairCase{"MARKO", "ANA", core::PairOutcome::Valued, 6, 3},
                      PairCase{"  ", "A1", core::PairOutcome::Missing, 0, 0},
                      PairCase{"A1", "", core::PairOutcome::Missing, 0, 0},
                      PairCase{"ANA", "B@", core::PairOutcome::Rejected, 0, 0},
                      PairCase{"? ?", "Z", core::PairOutcome::Valued, 9, 2},
                      PairCase{"MARKO", "JOHN SMITH", core::PairOutcome::Valued, 6, 6},
                      PairCase{kOverflowingName, "ANA", core::PairOutcome::Overflowed, 0, 0},
                      PairCase{"ANA", kOverflowingName, core::PairOutcome::Overflowed, 0, 0},
                      PairCase{"A1B", kOverflowingName, core::PairOutcome::Rejected, 0, 0},
                      PairCase{std::string(520, '?'), "ANA", core::PairOutcome::Valued, 9, 3}));

} // namespace
