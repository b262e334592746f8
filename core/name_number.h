#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace core {

// The sum of a name's letter values, given as its characters' codes, taken from the last
// character to the first; nothing at the first forbidden code. Throws Overflow when the length
// or the sum leaves the 16-bit range.
std::optional<std::int16_t> name_sum(std::span<const std::int16_t> codes);

// Reduces a sum to one digit by repeated digit sums. A sum of four digits or more is first
// replaced by the sum of its first four digits only, so 10017 gives 2.
std::int16_t reduce_to_digit(std::int16_t sum);

} // namespace core
