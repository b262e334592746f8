/*
 * Checks name_sum, reduce_to_digit and the checked 16-bit arithmetic beneath them. name_sum adds
 * letter values over a name's codes, gives nullopt when a code is forbidden and throws Overflow
 * when the sum or the count leaves int16_t; reduce_to_digit folds a sum into one digit. For
 * example MARKO is 9 + 1 + 5 + 6 + 3 = 24, which folds to 6.
 */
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
    // codes_of turns each char into its code, which holds only for ASCII names.
    EXPECT_EQ(core::name_sum(codes_of(example.name)), example.sum);
    EXPECT_EQ(core::reduce_to_digit(example.sum), example.number);
}

// "A?" shows a code kept as it is: 1 + 63 = 64, then 6 + 4 = 10, then 1; spaces add 0, so "   "
// gives 0.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, NameNumberExamples,
    ::testing::Values(WorkedExample{"ANA", 3, 3}, WorkedExample{"MARKO", 24, 6},
                      WorkedExample{"ZOE", 14, 5}, WorkedExample{"MARY", 16, 7},
                      WorkedExample{"PETER", 35, 8}, WorkedExample{"JOHN SMITH", 42, 6},
                      WorkedExample{"A?", 64, 1}, WorkedExample{"   ", 0, 0}));

// Valued from the end: C comes first and the at sign stops it before the exclamation mark, so
// a forbidden character anywhere rejects the name whatever comes before it.
TEST(NameSum, RejectsDigitsPunctuationAndLowerCase) {
    // Lower case is rejected even though letter_value leaves 97 as it is, so acceptance goes by
    // code and not by whether the table has an entry.
    for (const std::string name : {"R2D2", "ANA!", "[", "ana", "AN@", "A!B@C"}) {
        EXPECT_EQ(core::name_sum(codes_of(name)), std::nullopt) << name;
    }
}

// 520 × 63 = 32760 still fits; 521 × 63 = 32823 passes 32767.
TEST(NameSum, OverflowsOnceTheSumLeavesSixteenBits) {
    EXPECT_EQ(core::name_sum(std::vector<std::int16_t>(520, '?')), 520 * 63);
    EXPECT_THROW(core::name_sum(std::vector<std::int16_t>(521, '?')), core::Overflow);
}

// Spaces keep the sum at 0, so the throw at 32768 comes from counting the codes, not from adding
// them.
TEST(NameSum, OverflowsOnANameLongerThanSixteenBitsCanCount) {
    EXPECT_EQ(core::name_sum(std::vector<std::int16_t>(32767, ' ')), 0);
    EXPECT_THROW(core::name_sum(std::vector<std::int16_t>(32768, ' ')), core::Overflow);
}

struct ReductionCase {
    std::int16_t sum;
    std::int16_t number;
};

void PrintTo(const ReductionCase& c, std::ostream* out) {
    *out << c.sum << " reduces to " << c.number;
}

class Reduction : public ::testing::TestWithParam<ReductionCase> {};

// Examples: 38 gives 11 then 2, 199 gives 19, 10 and then 1.
TEST_P(Reduction, GivesOneDigit) {
    EXPECT_EQ(core::reduce_to_digit(GetParam().sum), GetParam().number);
}

// 10017 and 32767 keep only their first four digits: a full digit sum would give 9 and 7.
INSTANTIATE_TEST_SUITE_P(Table, Reduction,
                         ::testing::Values(ReductionCase{0, 0}, ReductionCase{7, 7},
                                           ReductionCase{10, 1}, ReductionCase{38, 2},
                                           ReductionCase{199, 1}, ReductionCase{999, 9},
                                           ReductionCase{1575, 9}, ReductionCase{10017, 2},
                                           ReductionCase{32767, 9}));

// Both edges of int16_t: addition throws past 32767, subtraction below -32768.
TEST(CheckedArithmetic, RaisesOverflowAtTheEdgesOfSixteenBits) {
    EXPECT_EQ(core::add_checked(32766, 1), 32767);
    EXPECT_THROW(core::add_checked(32767, 1), core::Overflow);
    EXPECT_EQ(core::subtract_checked(-32767, 1), -32768);
    EXPECT_THROW(core::subtract_checked(-32768, 1), core::Overflow);
}

} // namespace
