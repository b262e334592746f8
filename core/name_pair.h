#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace core {

// The most characters a user can type into a name box.
inline constexpr std::size_t kNameMaxLength = 25;

// A name counts as given only when it holds something other than blanks.
bool is_missing_name(std::span<const std::int16_t> codes);

// What the pair rule makes of two names.
enum class PairOutcome {
    Missing,    // a name is empty or all blanks: nothing is valued
    Rejected,   // a name holds a forbidden character
    Valued,     // both names are valued and reduced to their numbers
    Overflowed, // a length or a sum left the 16-bit range part-way: no numbers
};

struct PairResult {
    PairOutcome outcome = PairOutcome::Missing;
    std::int16_t first_number = 0;  // 1 to 9 when Valued, otherwise 0
    std::int16_t second_number = 0; // the same
};

// The rule for a pair of names, given as the codes of their upper case (code_page_codes): a
// missing name first; then the first name is valued completely, then the second, each from its
// last character to its first, and when the first holds a forbidden character the second is not
// looked at; then both sums are reduced to their numbers. Every front end reaches a pair's
// outcome through here. Never throws.
PairResult evaluate_pair(std::span<const std::int16_t> first_codes,
                         std::span<const std::int16_t> second_codes) noexcept;

} // namespace core
