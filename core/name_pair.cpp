/*
 * Turns two names, given as character codes, into a PairResult. Blank or empty names are caught
 * before any sum is taken. Each name is then summed in turn and both sums are reduced to one
 * digit. An Overflow thrown by any of those steps becomes its own outcome, so it never leaves the
 * function.
 */
#include "core/name_pair.h"

#include "core/checked_int16.h"
#include "core/letter_values.h"
#include "core/name_number.h"

#include <algorithm>
#include <optional>

namespace core {

// An empty span also counts as missing, since all_of over no codes is true.
bool is_missing_name(std::span<const std::int16_t> codes) {
    return std::all_of(codes.begin(), codes.end(),
                       [](std::int16_t code) { return code == kBlankCode; });
}

PairResult evaluate_pair(std::span<const std::int16_t> first_codes,
                         std::span<const std::int16_t> second_codes) noexcept {
    if (is_missing_name(first_codes) || is_missing_name(second_codes)) {
        return {PairOutcome::Missing, 0, 0};
    }
    try {
        const std::optional<std::int16_t> first_sum = name_sum(first_codes);
        if (!first_sum) {
            return {PairOutcome::Rejected, 0, 0};
        }
        const std::optional<std::int16_t> second_sum = name_sum(second_codes);
        if (!second_sum) {
            return {PairOutcome::Rejected, 0, 0};
        }
        return {PairOutcome::Valued, reduce_to_digit(*first_sum), reduce_to_digit(*second_sum)};
    } catch (const Overflow&) {
        return {PairOutcome::Overflowed, 0, 0};
    }
}

} // namespace core
