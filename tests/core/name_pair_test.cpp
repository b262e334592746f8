#include "core/checked_int16.h"
#include "core/name_pair.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

std::vector<std::int16_t> codes_of(const std::string& name) {
    return {name.begin(), name.end()};
}

struct MissingCase {
    std::string name;
    bool missing;
};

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

TEST(ValuePair, ValuesBothNamesAndReducesTheFirstThenTheSecond) {
    core::PairValuation valuation;
    ASSERT_TRUE(core::value_pair(codes_of("MARKO"), codes_of("JOHN SMITH"), valuation));
    EXPECT_EQ(valuation.first_sum, 24);
    EXPECT_EQ(valuation.second_sum, 42);
    EXPECT_EQ(valuation.first_number, 6);
    EXPECT_EQ(valuation.second_number, 6);
    EXPECT_EQ(valuation.first_pos, 0);
    EXPECT_EQ(valuation.second_pos, 0);
    // The last reduction step is the second name's: 42 -> 4 + 2.
    EXPECT_EQ(valuation.reduction.work_value, 6);
    EXPECT_EQ(valuation.reduction.digits, (std::array<std::int16_t, 4>{4, 2, 0, 0}));
}

TEST(ValuePair, AForbiddenCharacterInTheFirstNameLeavesTheSecondUnread) {
    core::PairValuation valuation;
    EXPECT_FALSE(core::value_pair(codes_of("A1B"), codes_of("ANA"), valuation));
    EXPECT_EQ(valuation.first_sum, 2); // B, then the digit stops it
    EXPECT_EQ(valuation.first_pos, 2);
    EXPECT_EQ(valuation.cur_code, '1');
    EXPECT_EQ(valuation.second_sum, 0);
    EXPECT_EQ(valuation.second_pos, 0);
    EXPECT_EQ(valuation.first_number, 0);
}

TEST(ValuePair, AForbiddenCharacterInTheSecondNameWritesNoNumber) {
    core::PairValuation valuation{.first_number = 4, .second_number = 5};
    EXPECT_FALSE(core::value_pair(codes_of("ANA"), codes_of("B@"), valuation));
    EXPECT_EQ(valuation.first_sum, 3);
    EXPECT_EQ(valuation.second_pos, 2);
    EXPECT_EQ(valuation.first_number, 4);
    EXPECT_EQ(valuation.second_number, 5);
}

// 520 question marks sum to 32760; the 521st overflows after its position is counted down.
TEST(ValuePair, AnOverflowLeavesTheFiguresItReached) {
    core::PairValuation valuation;
    EXPECT_THROW(core::value_pair(std::vector<std::int16_t>(600, '?'), codes_of("ANA"), valuation),
                 core::Overflow);
    EXPECT_EQ(valuation.first_sum, 520 * 63);
    EXPECT_EQ(valuation.first_pos, 600 - 521);
    EXPECT_EQ(valuation.cur_code, 63);
    EXPECT_EQ(valuation.second_sum, 0);
    EXPECT_EQ(valuation.first_number, 0);
}

TEST(ValuePair, AddsToTheSumsItIsGiven) {
    core::PairValuation valuation{.first_sum = 7, .second_sum = 1};
    ASSERT_TRUE(core::value_pair(codes_of("A"), codes_of("A"), valuation));
    EXPECT_EQ(valuation.first_number, 8);
    EXPECT_EQ(valuation.second_number, 2);
}

struct PairCase {
    std::string first;
    std::string second;
    core::PairOutcome outcome;
    std::int16_t first_number; // 0 where nothing may be written
    std::int16_t second_number;
};

void PrintTo(const PairCase& c, std::ostream* out) {
    *out << '"' << c.first << "\" and \"" << c.second << '"';
}

class EvaluatePair : public ::testing::TestWithParam<PairCase> {};

// A missing name wins over a forbidden character in the other, and nothing is valued then.
TEST_P(EvaluatePair, MissingNamesFirstThenTheValuation) {
    const PairCase& c = GetParam();
    core::PairValuation valuation;
    EXPECT_EQ(core::evaluate_pair(codes_of(c.first), codes_of(c.second), valuation), c.outcome);
    EXPECT_EQ(valuation.first_number, c.first_number);
    EXPECT_EQ(valuation.second_number, c.second_number);
    if (c.outcome == core::PairOutcome::Missing) {
        EXPECT_EQ(valuation.first_pos + valuation.first_sum + valuation.cur_code, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, EvaluatePair,
    ::testing::Values(PairCase{"ANA", "MARKO", core::PairOutcome::Valued, 3, 6},
                      PairCase{"MARKO", "ANA", core::PairOutcome::Valued, 6, 3},
                      PairCase{"  ", "A1", core::PairOutcome::Missing, 0, 0},
                      PairCase{"A1", "", core::PairOutcome::Missing, 0, 0},
                      PairCase{"ANA", "B@", core::PairOutcome::Rejected, 0, 0},
                      PairCase{"? ?", "Z", core::PairOutcome::Valued, 9, 2}));

} // namespace
