#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace core {

struct LetterValue {
    char character;
    std::int16_t value;
};

// The blank and the 26 capital letters, each with its value in a name's sum.
inline constexpr std::array<LetterValue, 27> kLetterValues{{
    {' ', 0}, {'A', 1}, {'B', 2}, {'C', 3}, {'D', 6}, {'E', 9}, {'F', 1}, {'G', 2}, {'H', 3},
    {'I', 4}, {'J', 5}, {'K', 6}, {'L', 7}, {'M', 9}, {'N', 1}, {'O', 3}, {'P', 4}, {'Q', 1},
    {'R', 5}, {'S', 6}, {'T', 8}, {'U', 9}, {'V', 1}, {'W', 6}, {'X', 6}, {'Y', 1}, {'Z', 2},
}};

inline constexpr std::int16_t kBlankCode = 32;
inline constexpr std::int16_t kQuestionMarkCode = 63;
inline constexpr std::int16_t kAtSignCode = 64;
inline constexpr std::int16_t kLastCapitalCode = 90; // Z

// A name may hold only blanks, question marks and the capitals A to Z.
// The tests run in this order, so the question mark (63) passes and the at sign (64) fails.
constexpr bool is_accepted_code(std::int16_t code) {
    if (code == kBlankCode) {
        return true;
    }
    return code >= kQuestionMarkCode && code != kAtSignCode && code <= kLastCapitalCode;
}

namespace detail {

inline constexpr std::int16_t kNoEntry = -1;
inline constexpr std::size_t kHighestCode = 'Z';

// kLetterValues indexed by character code, so a lookup costs one load.
inline constexpr auto kValueByCode = [] {
    std::array<std::int16_t, kHighestCode + 1> table{};
    table.fill(kNoEntry);
    for (const LetterValue& entry : kLetterValues) {
        table[static_cast<unsigned char>(entry.character)] = entry.value;
    }
    return table;
}();

} // namespace detail

// The value of the character with this code, or the code itself when the table has no entry.
// Inline: it sits in the innermost loop of valuing a name.
constexpr std::int16_t letter_value(std::int16_t code) {
    if (code < 0 || static_cast<std::size_t>(code) > detail::kHighestCode) {
        return code;
    }
    const std::int16_t value = detail::kValueByCode[static_cast<std::size_t>(code)];
    return value == detail::kNoEntry ? code : value;
}

} // namespace core
