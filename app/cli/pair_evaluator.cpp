#include "app/cli/pair_evaluator.h"

namespace cli {
namespace {

// A UTF-16 unit takes at most three bytes of UTF-8, so a longer name cannot fit in a box.
constexpr std::size_t kLongestNameBytes = 3 * core::kNameMaxLength;

// Upper case may at most double a name's units, and 63 is the highest value a character has:
// names that fit in a box never overflow the sums.
static_assert(2 * core::kNameMaxLength * 63 < 32767);

} // namespace

bool PairEvaluator::encode(std::string_view utf8, std::vector<std::int16_t>& codes) {
    return utf8.size() <= kLongestNameBytes && coder_.encode(utf8, core::kNameMaxLength, codes);
}

PairResult PairEvaluator::evaluate(std::string_view first, std::string_view second) {
    if (!encode(first, first_) || !encode(second, second_)) {
        return {.status = PairStatus::TooLong};
    }
    const core::PairResult result = core::evaluate_pair(first_, second_);
    switch (result.outcome) {
    case core::PairOutcome::Missing:
        return {.status = PairStatus::Missing};
    case core::PairOutcome::Rejected:
        return {.status = PairStatus::Rejected};
    case core::PairOutcome::Overflowed:
        // Only a name longer than a box could overflow (see the static_assert above).
        return {.status = PairStatus::TooLong};
    case core::PairOutcome::Valued:
        break;
    }
    // Names that are not all blanks sum to at least 1, so both numbers lie in 1 to 9.
    return {.status = PairStatus::Ok, .first = result.first_number, .second = result.second_number};
}

} // namespace cli
