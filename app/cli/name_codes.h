#pragma once

#include "app/cli/case_language.h"
#include "core/upper_case.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace cli {

// The codes of names as the window values them (upper case, then one code-page code per UTF-16
// unit), taken from UTF-8 without building a string of another kind. Both follow the case
// language they were made with.

// The codes of ASCII characters' upper case: a table made once from core's upper case and code
// page.
class AsciiNameCodes {
public:
    explicit AsciiNameCodes(core::CaseLanguage language = user_case_language());

    // The code of an ASCII byte's upper case; -1 for a byte beyond ASCII, or when the upper case
    // is not a single UTF-16 unit, and the caller must take the general way.
    std::int16_t code(unsigned char byte) const { return byte < codes_.size() ? codes_[byte] : -1; }

private:
    std::array<std::int16_t, 128> codes_{};
};

// The codes of names in valid UTF-8: upper case maps code points one by one, so each is looked up
// in core's table on its own and the codes are those of the whole name's upper case.
class Utf8NameCodes {
public:
    explicit Utf8NameCodes(core::CaseLanguage language = user_case_language())
        : language_(language), ascii_(language) {}

    // Replaces `codes` by the codes of `name`; false when the name has more than `max_units`
    // UTF-16 units, and then `codes` holds some of them.
    bool encode(std::string_view name, std::size_t max_units, std::vector<std::int16_t>& codes);

private:
    core::CaseLanguage language_;
    AsciiNameCodes ascii_;
};

} // namespace cli
