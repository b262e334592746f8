#include "core/name_number.h"

#include "core/checked_int16.h"
#include "core/letter_values.h"

#include <charconv>

namespace core {
namespace {

// Replaces work_value by the sum of the first `count` characters of its decimal text.
void sum_leading_digits(Reduction& reduction, std::size_t count) {
    reduction.digits = {};
    std::array<char, 8> text{};
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), reduction.work_value).ptr;
    std::int16_t total = 0;
    for (std::size_t i = 0; i < count && text.data() + i < written; ++i) {
        reduction.digits[i] = static_cast<std::int16_t>(text[i] - '0');
        total = add_checked(total, reduction.digits[i]);
    }
    reduction.work_value = total;
}

} // namespace

bool value_name(std::span<const std::int16_t> codes, NameTally& tally) {
    return value_name(codes, tally.sum, tally.pos, tally.cur_code);
}

bool value_name(std::span<const std::int16_t> codes, std::int16_t& sum, std::int16_t& pos,
                std::int16_t& cur_code) {
    pos = narrow_checked(codes.size());
    while (pos != 0) {
        cur_code = codes[static_cast<std::size_t>(pos - 1)];
        if (!is_accepted_code(cur_code)) {
            return false;
        }
        cur_code = letter_value(cur_code);
        pos = subtract_checked(pos, 1);
        sum = add_checked(sum, cur_code);
    }
    return true;
}

Reduction reduce_to_digit(std::int16_t sum) {
    Reduction reduction{.work_value = sum};
    if (reduction.work_value > 999) {
        sum_leading_digits(reduction, 4);
    } else if (reduction.work_value > 99) {
        sum_leading_digits(reduction, 3);
    }
    while (reduction.work_value > 9) {
        sum_leading_digits(reduction, 2);
    }
    return reduction;
}

} // namespace core
