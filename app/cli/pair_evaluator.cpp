#include "app/cli/pair_evaluator.h"

#include "core/verdicts.h"

#include <QString>

namespace cli {
namespace {

// A UTF-16 unit takes at most three bytes of UTF-8, so a longer name cannot fit in a box.
constexpr std::size_t kLongestNameBytes = 3 * core::kNameMaxLength;

// Upper case may at most double a name's units, and 63 is the highest value a character has:
// names that fit in a box never overflow the sums.
static_assert(2 * core::kNameMaxLength * 63 < 32767);

} // namespace

bool EncodedName::encode(std::string_view utf8, const platform::AsciiNameCodes& table) {
    if (utf8.size() <= ascii_.size() && table.encode(utf8, ascii_.data())) {
        codes_ = std::span(ascii_.data(), utf8.size());
        return true;
    }
    if (utf8.size() > kLongestNameBytes) {
        return false;
    }
    const QString name = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    if (name.size() > static_cast<qsizetype>(core::kNameMaxLength)) {
        return false;
    }
    general_ = platform::name_codes(name);
    codes_ = general_;
    return true;
}

PairResult PairEvaluator::evaluate(std::string_view first, std::string_view second) {
    if (!first_.encode(first, table_) || !second_.encode(second, table_)) {
        return {.status = PairStatus::TooLong};
    }
    core::PairValuation valuation;
    switch (core::evaluate_pair(first_.codes(), second_.codes(), valuation)) {
    case core::PairOutcome::Missing:
        return {.status = PairStatus::Missing};
    case core::PairOutcome::Rejected:
        return {.status = PairStatus::Rejected};
    case core::PairOutcome::Valued:
        break;
    }
    // Names that are not all blanks sum to at least 1, so both numbers lie in 1 to 9.
    return {.status = PairStatus::Ok,
            .first = valuation.first_number,
            .second = valuation.second_number,
            .verdict = core::verdict_for(valuation.first_number, valuation.second_number).value()};
}

} // namespace cli
