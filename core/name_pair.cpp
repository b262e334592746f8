#include "core/name_pair.h"

#include "core/letter_values.h"

#include <algorithm>

namespace core {

bool is_missing_name(std::span<const std::int16_t> codes) {
    return std::all_of(codes.begin(), codes.end(),
                       [](std::int16_t code) { return code == kBlankCode; });
}

bool value_pair(std::span<const std::int16_t> first, std::span<const std::int16_t> second,
                PairValuation& valuation) {
    if (!value_name(first, valuation.first_sum, valuation.first_pos, valuation.cur_code) ||
        !value_name(second, valuation.second_sum, valuation.second_pos, valuation.cur_code)) {
        return false;
    }
    valuation.reduction = reduce_to_digit(valuation.first_sum);
    const std::int16_t first_number = valuation.reduction.work_value;
    valuation.reduction = reduce_to_digit(valuation.second_sum);
    valuation.first_number = first_number;
    valuation.second_number = valuation.reduction.work_value;
    return true;
}

PairOutcome evaluate_pair(std::span<const std::int16_t> first, std::span<const std::int16_t> second,
                          PairValuation& valuation) {
    if (is_missing_name(first) || is_missing_name(second)) {
        return PairOutcome::Missing;
    }
    return value_pair(first, second, valuation) ? PairOutcome::Valued : PairOutcome::Rejected;
}

} // namespace core
