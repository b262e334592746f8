// The C interface the web page calls: two names' UTF-16 units in; the outcome, both numbers and
// the report out. Everything the page shows of the calculation comes from here, so the page and
// the window share one rule.
#include "core/checked_int16.h"
#include "core/code_page.h"
#include "core/name_pair.h"
#include "core/verdicts.h"

#include <array>
#include <emscripten/emscripten.h>
#include <string>
#include <string_view>

namespace {

// The outcome codes the page reads; Overflowed is a valuation that left the 16-bit range, which
// the window treats as accepted, with no report.
enum WebOutcome : int { Missing = 0, Rejected = 1, Valued = 2, Overflowed = 3 };

// The texts the page shows, in the order of heartsum_text's argument.
constexpr std::array<std::string_view, 3> kTexts{core::kAttentionTitle, core::kMissingNamesWarning,
                                                 core::kForbiddenCharacterWarning};

struct LastResult {
    std::array<std::u16string, 2> names; // written by the page, read by heartsum_evaluate
    std::string report;                  // empty when no report is shown
    core::PairValuation valuation;
};

LastResult& last_result() {
    static LastResult result;
    return result;
}

int outcome_code(core::PairOutcome outcome) {
    switch (outcome) {
    case core::PairOutcome::Missing:
        return Missing;
    case core::PairOutcome::Rejected:
        return Rejected;
    case core::PairOutcome::Valued:
        break;
    }
    return Valued;
}

} // namespace

extern "C" {

// Room for `length` UTF-16 units of name 0 (first) or 1 (second); the page writes the upper-cased
// name there before it calls heartsum_evaluate. The address holds until the next call.
EMSCRIPTEN_KEEPALIVE char16_t* heartsum_name_buffer(int which, int length) {
    std::u16string& name = last_result().names[which == 0 ? 0 : 1];
    name.assign(static_cast<std::size_t>(length < 0 ? 0 : length), u'\0');
    return name.data();
}

// Values the two names in the buffers and keeps the numbers and the report for the getters.
EMSCRIPTEN_KEEPALIVE int heartsum_evaluate() {
    LastResult& result = last_result();
    result.valuation = core::PairValuation{};
    result.report.clear();
    try {
        const core::PairOutcome outcome =
            core::evaluate_pair(core::code_page_codes(result.names[0]),
                                core::code_page_codes(result.names[1]), result.valuation);
        if (outcome == core::PairOutcome::Valued) {
            result.report =
                core::compose_report(result.valuation.first_number, result.valuation.second_number)
                    .value_or(std::string());
        }
        return outcome_code(outcome);
    } catch (const core::Overflow&) {
        return Overflowed;
    }
}

EMSCRIPTEN_KEEPALIVE int heartsum_first_number() {
    return last_result().valuation.first_number;
}

EMSCRIPTEN_KEEPALIVE int heartsum_second_number() {
    return last_result().valuation.second_number;
}

// The last report, lines ending in CR LF, or an empty text; NUL-terminated ASCII.
EMSCRIPTEN_KEEPALIVE const char* heartsum_report() {
    return last_result().report.c_str();
}

// 0: the warnings' title, 1: the missing-name warning, 2: the forbidden-character warning; an
// empty text for any other number. NUL-terminated: each is a string literal of its own.
EMSCRIPTEN_KEEPALIVE const char* heartsum_text(int which) {
    if (which < 0 || static_cast<std::size_t>(which) >= kTexts.size()) {
        return "";
    }
    return kTexts[static_cast<std::size_t>(which)].data();
}

EMSCRIPTEN_KEEPALIVE int heartsum_name_max_length() {
    return static_cast<int>(core::kNameMaxLength);
}
}
