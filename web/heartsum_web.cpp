// The C interface the web page calls: two names' UTF-16 units in; the outcome, both numbers and
// the report out. Everything the page shows of the calculation comes from here, so the page and
// the window share one rule.
#include "core/checked_int16.h"
#include "core/code_page.h"
#include "core/name_pair.h"
#include "core/upper_case.h"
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

// 0: the page's language tag, 1: the text to upper-case; written by the page.
std::array<std::u16string, 2>& case_buffers() {
    static std::array<std::u16string, 2> buffers;
    return buffers;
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

// Room for `length` UTF-16 units: 0 for the language tag the page upper-cases in
// (navigator.language), 1 for the text. The address holds until the next call.
EMSCRIPTEN_KEEPALIVE char16_t* heartsum_case_buffer(int which, int length) {
    std::u16string& buffer = case_buffers()[which == 0 ? 0 : 1];
    buffer.assign(static_cast<std::size_t>(length < 0 ? 0 : length), u'\0');
    return buffer.data();
}

// Upper-cases the text in buffer 1 in the language of buffer 0, as the window does; returns the
// address of the result, as many units long as the text. The address holds until the next call.
EMSCRIPTEN_KEEPALIVE const char16_t* heartsum_upper_case() {
    auto& [tag, text] = case_buffers();
    std::string language(tag.size(), '?'); // a tag is ASCII; anything else names no language
    for (std::size_t i = 0; i < tag.size(); ++i) {
        if (tag[i] < 0x80) {
            language[i] = static_cast<char>(tag[i]);
        }
    }
    text = core::upper_case(text, core::case_language(language));
    return text.data();
}
}
