/*
 * Tests the verdict table over every pair of numbers from 1 to 9: core::compose_report must give a
 * lead-in "Heartsums are: a and b" followed by two CR LF pairs and then exactly
 * core::verdict_for's text for that cell. The length table catches any changed character. Other
 * tests pin down quirks of the texts, trailing blanks and mirrored cells, and how
 * core::verdict_number indexes the cells. Numbers outside 1 to 9 get neither a report nor a
 * verdict number.
 */
#include "core/verdicts.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>

namespace {

using Pair = std::pair<std::int16_t, std::int16_t>;

// The published length of the verdict for each cell (row: first number, column: second).
// A changed character or a cell pointing at the wrong text shows up here.
// clang-format off
constexpr std::size_t kVerdictLengths[9][9] = {
    {135, 151, 190,  91, 117,  96, 168, 215, 173},
    {151,  88, 177, 126, 114,  76,  92, 112,  92},
    {190, 177, 117,  71, 159,  70, 109, 115,  80},
    { 91, 126,  71,  87, 100, 182, 203, 117, 161},
    {118, 114, 159, 100, 123, 119, 131, 162, 115},
    { 97,  76,  70, 182, 119, 128, 163, 152,  85},
    {168,  93, 109, 203, 131, 163, 246, 200,  48},
    {215, 112, 115, 117, 162, 152, 200, 153,  45},
    {173,  92,  81, 161, 115,  85,  47,  45, 105},
};
// clang-format on

std::string verdict(std::int16_t first, std::int16_t second) {
    // value() throws if the cell has no verdict, so this helper is only called with numbers from 1
    // to 9.
    return std::string(core::verdict_for(first, second).value());
}

TEST(ComposeReport, EveryCellHasTheLeadInTheNumbersAndItsVerdict) {
    for (std::int16_t first = 1; first <= 9; ++first) {
        for (std::int16_t second = 1; second <= 9; ++second) {
            const std::string report = core::compose_report(first, second).value();
            const std::string lead_in = "Heartsums are: " + std::to_string(first) + " and " +
                                        std::to_string(second) + "\r\n\r\n";
            // ASSERT stops the pair at the first wrong lead-in, so the comparisons of the rest are
            // not made against a misplaced offset.
            ASSERT_EQ(report.substr(0, lead_in.size()), lead_in);
            EXPECT_EQ(report.substr(lead_in.size()), verdict(first, second));
            // For 1 and 1 the lead-in is 26 characters and the verdict 135, so the report must be
            // 161 long.
            EXPECT_EQ(report.size(), lead_in.size() + kVerdictLengths[first - 1][second - 1])
                << "pair " << first << "," << second;
        }
    }
}

TEST(ComposeReport, ExactlyEightReportsEndWithABlank) {
    std::set<Pair> ending_with_blank;
    for (std::int16_t first = 1; first <= 9; ++first) {
        for (std::int16_t second = 1; second <= 9; ++second) {
            // compose_report returns an optional, and every pair here is in range, so
            // dereferencing it is fine; back() reads the report's last character.
            if (core::compose_report(first, second)->back() == ' ') {
                ending_with_blank.insert({first, second});
            }
        }
    }
    // (2,5), (5,2) and (5,5) end with a blank on both sides or alone, while the other five are the
    // blank halves of the mirrored pairs tested below.
    const std::set<Pair> expected{{2, 5}, {5, 2}, {5, 1}, {5, 5}, {6, 1}, {7, 2}, {7, 9}, {9, 3}};
    EXPECT_EQ(ending_with_blank, expected);
}

TEST(ComposeReport, FirstAndLastCellsWordForWord) {
    EXPECT_EQ(core::compose_report(1, 1),
              "Heartsums are: 1 and 1\r\n\r\nBoth partners are ambitious and competitive. The "
              "relationship between them is therefore not recommended. They can be very good "
              "friends.");
    EXPECT_EQ(core::compose_report(9, 9),
              "Heartsums are: 9 and 9\r\n\r\nThis relationship is far from an ideal one. It can "
              "work out only if both partners have a lot of patience.");
}

// The doubled space, doubled apostrophes and odd wording are part of the expected texts and must
// survive any edit.
TEST(VerdictTexts, KeepTheirPeculiarities) {
    EXPECT_NE(verdict(1, 3).find("it can  be successful"), std::string::npos);
    EXPECT_NE(verdict(5, 6).find("is ''fast and furious'' but"), std::string::npos);
    EXPECT_NE(verdict(2, 3).find("in the opinion if people"), std::string::npos);
    EXPECT_NE(verdict(4, 5).find("are too much dynamic and fast"), std::string::npos);
}

TEST(VerdictTexts, MirroredPairsShareTheirWords) {
    EXPECT_EQ(verdict(3, 7), verdict(7, 3));
    // In these pairs one of the two texts carries a final blank.
    for (const auto& [plain, with_blank] :
         {std::pair{Pair{1, 5}, Pair{5, 1}}, std::pair{Pair{1, 6}, Pair{6, 1}},
          std::pair{Pair{2, 7}, Pair{7, 2}}, std::pair{Pair{3, 9}, Pair{9, 3}},
          std::pair{Pair{9, 7}, Pair{7, 9}}}) {
        // Only a single trailing blank may differ: (1,5) has 117 characters and (5,1) has 118, as
        // the length table shows.
        EXPECT_EQ(verdict(plain.first, plain.second) + " ",
                  verdict(with_blank.first, with_blank.second));
    }
}

// The number is not simply (first − 1) × 9 + second. That formula gives 24 for (3,6), not 21, and
// 81 for (9,9), not 50. Mirrored cells need not share a number either, as (1,5) and (5,1) show.
TEST(VerdictNumber, ReadsTheTableByFirstRowThenColumn) {
    EXPECT_EQ(core::verdict_number(1, 1), 1);
    EXPECT_EQ(core::verdict_number(3, 6), 21);
    EXPECT_EQ(core::verdict_number(5, 1), 31);
    EXPECT_EQ(core::verdict_number(1, 5), 5);
    EXPECT_EQ(core::verdict_number(9, 9), 50);
    for (const auto& [first, second] :
         {std::pair<std::int16_t, std::int16_t>{0, 1}, {1, 10}, {-1, 5}}) {
        // Zero, ten and negative values in either position give nullopt instead of a number.
        EXPECT_EQ(core::verdict_number(first, second), std::nullopt) << first << ", " << second;
    }
}

// Each out-of-range value is tried alone, with the other number in range, so neither position's
// check can hide behind the other.
TEST(ComposeReport, NothingOutsideOneToNine) {
    for (const auto& [first, second] :
         {Pair{0, 0}, Pair{10, 1}, Pair{1, 10}, Pair{-1, 5}, Pair{0, 5}, Pair{5, 0}}) {
        EXPECT_FALSE(core::compose_report(first, second).has_value()) << first << "," << second;
    }
}

} // namespace
