/*
 * Checks letter_value: each capital A to Z maps to its listed value, space maps to 0, and every
 * other code tried, negative ones included, comes back unchanged.
 */
#include "core/letter_values.h"

#include <gtest/gtest.h>
#include <string_view>

namespace {

TEST(LetterValues, EveryCapitalHasItsValue) {
    constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // Entry i is the value of kLetters[i]; the values follow no alphabetical pattern.
    constexpr int kValues[] = {1, 2, 3, 6, 9, 1, 2, 3, 4, 5, 6, 7, 9,
                               1, 3, 4, 1, 5, 6, 8, 9, 1, 6, 6, 1, 2};
    for (std::size_t i = 0; i < kLetters.size(); ++i) {
        EXPECT_EQ(core::letter_value(kLetters[i]), kValues[i]) << kLetters[i];
    }
    EXPECT_EQ(core::letter_value(' '), 0);
}

TEST(LetterValues, CodesWithoutAnEntryAreLeftAsTheyAre) {
    for (const std::int16_t code :
         std::initializer_list<std::int16_t>{63, 64, 0, 91, 97, 201, -5}) {
        EXPECT_EQ(core::letter_value(code), code);
    }
}

} // namespace
