#pragma once

#include "core/name_number.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace core {

// The most characters a user can type into a name box.
inline constexpr std::size_t kNameMaxLength = 25;

// The title of every warning the user is shown.
inline constexpr std::string_view kAttentionTitle = "Heartsum - Attention!";

// What the user is told when a name is missing, and when a name holds a forbidden character.
inline constexpr std::string_view kMissingNamesWarning = "Insert first and second name!";
inline constexpr std::string_view kForbiddenCharacterWarning =
    "Can't insert special characters or numbers in input boxes!";

// A name counts as given only when it holds something other than blanks.
bool is_missing_name(std::span<const std::int16_t> codes);

// The running figures of a pair of names while it is valued, named as the window keeps them.
// They stay where the caller can see them when an overflow ends the valuation part-way.
struct PairValuation {
    std::int16_t first_sum = 0;
    std::int16_t second_sum = 0;
    std::int16_t first_pos = 0;
    std::int16_t second_pos = 0;
    std::int16_t cur_code = 0;
    Reduction reduction{};          // the figures of the last reduction step
    std::int16_t first_number = 0;  // written only when both names are valued and reduced
    std::int16_t second_number = 0; // the same
};

// What a GO makes of a pair of names.
enum class PairOutcome {
    Missing,  // a name is empty or all blanks: nothing is valued
    Rejected, // a name holds a forbidden character: no number is written
    Valued,   // both names are valued, and both numbers written
};

// The rule for a pair of names, given as the codes of their upper case: a missing name first,
// then value_pair, writing into `valuation` in place. Every front end reaches a pair's outcome
// through here. Throws Overflow as value_pair does, leaving the figures it reached.
PairOutcome evaluate_pair(std::span<const std::int16_t> first, std::span<const std::int16_t> second,
                          PairValuation& valuation);

// Values the first name completely, then the second, each from its last character to its first,
// adding to the sums as they stand; then reduces the first sum and the second to their numbers.
// Returns false at the first forbidden character: the numbers stay unwritten, and when the first
// name holds it the second is not looked at. Throws Overflow as value_name does.
bool value_pair(std::span<const std::int16_t> first, std::span<const std::int16_t> second,
                PairValuation& valuation);

} // namespace core
