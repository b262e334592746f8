// The C interface the web page calls: two names' UTF-16 units in; the GO they make (its outcome,
// both numbers, its steps and the report) out. The page only performs those steps, so the page,
// the window and the Windows program share one rule.
#include "core/code_page.h"
#include "core/go_action.h"
#include "core/upper_case.h"

#include <array>
#include <emscripten/emscripten.h>
#include <string>
#include <string_view>

namespace {

// The texts the page shows, in the order of heartsum_text's argument.
constexpr std::array<std::string_view, 3> kTexts{core::kAttentionTitle, core::kMissingNamesWarning,
                                                 core::kForbiddenCharacterWarning};

struct LastGo {
    std::array<std::u16string, 2> names; // written by the page, read by heartsum_go
    core::GoAction action;
};

LastGo& last_go() {
    static LastGo go;
    return go;
}

// 0: the page's language tag, 1: the text to upper-case; written by the page.
std::array<std::u16string, 2>& case_buffers() {
    static std::array<std::u16string, 2> buffers;
    return buffers;
}

} // namespace

extern "C" {

// Room for `length` UTF-16 units of name 0 (first) or 1 (second); the page writes the upper-cased
// name there before it calls heartsum_go. The address holds until the next call.
EMSCRIPTEN_KEEPALIVE char16_t* heartsum_name_buffer(int which, int length) {
    std::u16string& name = last_go().names[which == 0 ? 0 : 1];
    name.assign(static_cast<std::size_t>(length < 0 ? 0 : length), u'\0');
    return name.data();
}

// Plans the GO for the two names in the buffers and keeps it for the getters below; returns the
// outcome: 0 missing, 1 rejected, 2 valued, 3 overflowed.
EMSCRIPTEN_KEEPALIVE int heartsum_go() {
    LastGo& go = last_go();
    go.action =
        core::plan_go(core::code_page_codes(go.names[0]), core::code_page_codes(go.names[1]));
    return static_cast<int>(go.action.result.outcome);
}

EMSCRIPTEN_KEEPALIVE int heartsum_first_number() {
    return last_go().action.result.first_number;
}

EMSCRIPTEN_KEEPALIVE int heartsum_second_number() {
    return last_go().action.result.second_number;
}

// The steps of the last GO, in the order the page performs them (core/go_action.h).
EMSCRIPTEN_KEEPALIVE int heartsum_go_locks() {
    return last_go().action.lock_go ? 1 : 0;
}

// 0: none, 1: the missing-name warning, 2: the forbidden-character warning.
EMSCRIPTEN_KEEPALIVE int heartsum_go_warning() {
    return static_cast<int>(last_go().action.warning);
}

EMSCRIPTEN_KEEPALIVE int heartsum_go_resets() {
    return last_go().action.reset_after_warning ? 1 : 0;
}

// The last report, lines ending in CR LF, or an empty text; NUL-terminated ASCII.
EMSCRIPTEN_KEEPALIVE const char* heartsum_report() {
    const std::optional<std::string>& report = last_go().action.report;
    return report ? report->c_str() : "";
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
