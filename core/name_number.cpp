/*
 * Values a name and reduces a sum to a single digit. name_sum adds letter values with checked
 * arithmetic and gives up at the first code the name may not hold. reduce_to_digit sums decimal
 * digits repeatedly.
 */
#include "core/name_number.h"

#include "core/checked_int16.h"
#include "core/letter_values.h"

#include <array>
#include <charconv>

namespace core {
namespace {

// The sum of the first `count` digits of `value`'s decimal text.
std::int16_t sum_leading_digits(std::int16_t value, std::size_t count) {
    // Eight characters hold any int16_t, the longest being "-32768".
    std::array<char, 8> text{};
    const char* const end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    std::int16_t total = 0;
    // The loop also stops at the end of the text, so a shorter number sums all its digits.
    for (std::size_t i = 0; i < count && text.data() + i < end; ++i) {
        total = add_checked(total, static_cast<std::int16_t>(text[i] - '0'));
    }
    return total;
}

} // namespace

std::optional<std::int16_t> name_sum(std::span<const std::int16_t> codes) {
    std::int16_t sum = 0;
    // The codes are walked from last to first. More than 32767 codes throws Overflow.
    for (std::int16_t pos = narrow_checked(codes.size()); pos != 0; --pos) {
        const std::int16_t code = codes[static_cast<std::size_t>(pos - 1)];
        if (!is_accepted_code(code)) {
            return std::nullopt;
        }
        sum = add_checked(sum, letter_value(code));
    }
    return sum;
}

std::int16_t reduce_to_digit(std::int16_t sum) {
    std::int16_t value = sum;
    // For example, 32767 sums its first four digits to 18, and the loop below turns that into 9.
    if (value > 999) {
        value = sum_leading_digits(value, 4);
    } else if (value > 99) {
        value = sum_leading_digits(value, 3);
    }
    // A two-digit value sums both digits: 99 becomes 18, then 9. Values from 0 to 9 pass through
    // unchanged.
    while (value > 9) {
        value = sum_leading_digits(value, 2);
    }
    return value;
}

} // namespace core
