#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace core {

// The running figures of one name while it is valued.
struct NameTally {
    std::int16_t sum = 0;      // added to, never reset here
    std::int16_t pos = 0;      // 1-based position of the next character, counting down to 0
    std::int16_t cur_code = 0; // the code, then the value, of the character last looked at
};

// Values a name, given as its characters' codes, from the last character to the first, adding
// each value to tally.sum. Returns false at the first forbidden code, leaving the tally as far
// as it got. Throws Overflow when the length or the sum leaves the 16-bit range.
bool value_name(std::span<const std::int16_t> codes, NameTally& tally);

// The same, on running figures kept elsewhere: each is written as soon as it changes, so an
// overflow leaves them as far as the valuation got.
bool value_name(std::span<const std::int16_t> codes, std::int16_t& sum, std::int16_t& pos,
                std::int16_t& cur_code);

struct Reduction {
    std::int16_t work_value = 0;          // the one-digit result
    std::array<std::int16_t, 4> digits{}; // the digits taken in the last step, 0 when unused
};

// Reduces a sum to one digit by repeated digit sums. A sum of four digits or more is first
// replaced by the sum of its first four digits only, so 10017 gives 2.
Reduction reduce_to_digit(std::int16_t sum);

} // namespace core
