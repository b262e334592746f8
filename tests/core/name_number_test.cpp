#include "core/checked_int16.h"
#include "core/name_number.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

std::vector<std::int16_t> codes_of(const std::string& name) {
    return {name.begin(), name.end()};
}

struct WorkedExample {
    std::string name;
    std::int16_t sum;
    std::int16_t number;
};

void PrintTo(const WorkedExample& example, std::ostream* out) {
    *out << '"' << example.name << "\" sums to " << example.sum << ", number " << example.number;
}

class NameNumberExamples : public ::testing::TestWithParam<WorkedExample> {};

TEST_P(NameNumberExamples, SumAndNumber) {
    const WorkedExample& example = GetParam();
    core::NameTally tally;
    ASSERT_TRUE(core::value_name(codes_of(example.name), tally));
    EXPECT_EQ(tally.sum, example.sum);
    EXPECT_EQ(tally.pos, 0);
    EXPECT_EQ(core::reduce_to_digit(tally.sum).work_value, example.number);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, NameNumberExamples,
    ::testing::Values(WorkedExample{"ANA", 3, 3}, WorkedExample{"MARKO", 24, 6},
                      WorkedExample{"ZOE", 14, 5}, WorkedExample{"MARY", 16, 7},
                      WorkedExample{"PETER", 35, 8}, WorkedExample{"JOHN SMITH", 42, 6},
                      WorkedExample{"A?", 64, 1}, WorkedExample{"   ", 0, 0}));

TEST(ValueName, AddsToTheSumItIsGiven) {
    core::NameTally tally{.sum = 100};
    ASSERT_TRUE(core::value_name(codes_of("ANA"), tally));
    EXPECT_EQ(tally.sum, 103);
}

TEST(ValueName, StopsAtTheLastForbiddenCharacterValuingFromTheEnd) {
    core::NameTally tally;
    EXPECT_FALSE(core::value_name(codes_of("A!B@C"), tally));
    // C (3) is valued first; the at sign stops it, before the exclamation mark is reached.
    EXPECT_EQ(tally.sum, 3);
    EXPECT_EQ(tally.pos, 4);
    EXPECT_EQ(tally.cur_code, 64);
}

TEST(ValueName, RejectsDigitsPunctuationAndLowerCase) {
    for (const std::string name : {"R2D2", "ANA!", "[", "ana", "AN@"}) {
        core::NameTally tally;
        EXPECT_FALSE(core::value_name(codes_of(name), tally)) << name;
    }
}

TEST(ValueName, OverflowsOnceTheSumLeavesSixteenBits) {
    core::NameTally just_fits;
    ASSERT_TRUE(core::value_name(std::vector<std::int16_t>(520, '?'), just_fits));
    EXPECT_EQ(just_fits.sum, 520 * 63);

    core::NameTally too_long;
    EXPECT_THROW(core::value_name(std::vector<std::int16_t>(521, '?'), too_long), core::Overflow);
}

TEST(ValueName, OverflowsOnANameLongerThanSixteenBitsCanCount) {
    core::NameTally longest;
    EXPECT_TRUE(core::value_name(std::vector<std::int16_t>(32767, ' '), longest));
    core::NameTally too_long;
    EXPECT_THROW(core::value_name(std::vector<std::int16_t>(32768, ' '), too_long), core::Overflow);
}

struct ReductionCase {
    std::int16_t sum;
    std::int16_t number;
};

void PrintTo(const ReductionCase& c, std::ostream* out) {
    *out << c.sum << " reduces to " << c.number;
}

class Reduction : public ::testing::TestWithParam<ReductionCase> {};

TEST_P(Reduction, GivesOneDigit) {
    EXPECT_EQ(core::reduce_to_digit(GetParam().sum).work_value, GetParam().number);
}

// 10017 and 32767 keep only their first four digits: a full digit sum would give 9 and 7.
INSTANTIATE_TEST_SUITE_P(Table, Reduction,
                         ::testing::Values(ReductionCase{0, 0}, ReductionCase{7, 7},
                                           ReductionCase{10, 1}, ReductionCase{38, 2},
                                           ReductionCase{199, 1}, ReductionCase{999, 9},
                                           ReductionCase{1575, 9}, ReductionCase{10017, 2},
                                           ReductionCase{32767, 9}));

TEST(ReductionDigits, HoldTheDigitsOfTheLastStep) {
    const core::Reduction four_digits = core::reduce_to_digit(10017);
    EXPECT_EQ(four_digits.digits, (std::array<std::int16_t, 4>{1, 0, 0, 1}));

    // 38 -> 3 + 8 = 11 -> 1 + 1: the second step's digits are what remains.
    const core::Reduction two_steps = core::reduce_to_digit(38);
    EXPECT_EQ(two_steps.digits, (std::array<std::int16_t, 4>{1, 1, 0, 0}));
}

TEST(CheckedArithmetic, RaisesOverflowAtTheEdgesOfSixteenBits) {
    EXPECT_EQ(core::add_checked(32766, 1), 32767);
    EXPECT_THROW(core::add_checked(32767, 1), core::Overflow);
    EXPECT_EQ(core::subtract_checked(-32767, 1), -32768);
    EXPECT_THROW(core::subtract_checked(-32768, 1), core::Overflow);
}

} // namespace
