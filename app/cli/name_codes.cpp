/*
 * Turns names into code-page codes of their upper case. ASCII bytes go through a table made once
 * for a case language; any other character is decoded from UTF-8 and upper-cased by code point. A
 * code point beyond one UTF-16 unit is split into its surrogate pair and each half gets a code, so
 * a name's codes follow its UTF-16 length.
 */
#include "app/cli/name_codes.h"

#include "core/code_page.h"

namespace cli {
namespace {

// A negative code tells Utf8NameCodes::encode to decode the byte the long way.
constexpr std::int16_t kNoTableEntry = -1;
constexpr char32_t kLastUnitOfOneUnit = 0xFFFF;

bool needs_surrogates(char32_t character) {
    return character > kLastUnitOfOneUnit;
}

// A code point in valid UTF-8 and the bytes it takes.
struct Decoded {
    char32_t character;
    std::size_t length;
};

// The caller guarantees valid UTF-8, so the lead byte alone sets the length. For "é", C3 A9: 0xC3
// < 0xE0, and (0x03 << 6) | 0x29 gives 0xE9, length 2.
Decoded decode_valid_utf8(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) {
        return static_cast<char32_t>(static_cast<unsigned char>(text[at + i]));
    };
    const char32_t lead = byte(0);
    if (lead < 0x80) {
        return {lead, 1};
    }
    if (lead < 0xE0) {
        return {(lead & 0x1F) << 6 | (byte(1) & 0x3F), 2};
    }
    if (lead < 0xF0) {
        return {(lead & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F), 3};
    }
    return {(lead & 0x07) << 18 | (byte(1) & 0x3F) << 12 | (byte(2) & 0x3F) << 6 | (byte(3) & 0x3F),
            4};
}

void append_codes(char32_t character, std::vector<std::int16_t>& codes) {
    if (!needs_surrogates(character)) {
        codes.push_back(core::code_page_code(static_cast<char16_t>(character)));
        return;
    }
    // Neither half of a surrogate pair is in the code page: each counts as a character of its own.
    const char32_t offset = character - 0x10000;
    codes.push_back(core::code_page_code(static_cast<char16_t>(0xD800 + (offset >> 10))));
    codes.push_back(core::code_page_code(static_cast<char16_t>(0xDC00 + (offset & 0x3FF))));
}

} // namespace

AsciiNameCodes::AsciiNameCodes(core::CaseLanguage language) {
    for (std::size_t unit = 0; unit < codes_.size(); ++unit) {
        // An ASCII unit's upper case in the given language can leave ASCII, so each is looked up
        // rather than assumed.
        const char32_t upper = core::upper_case(static_cast<char32_t>(unit), language);
        codes_[unit] = needs_surrogates(upper) ? kNoTableEntry
                                               : core::code_page_code(static_cast<char16_t>(upper));
    }
}

bool Utf8NameCodes::encode(std::string_view name, std::size_t max_units,
                           std::vector<std::int16_t>& codes) {
    codes.clear();
    std::size_t units = 0;
    for (std::size_t at = 0; at < name.size();) {
        if (const std::int16_t code = ascii_.code(static_cast<unsigned char>(name[at]));
            code >= 0) {
            codes.push_back(code);
            ++at;
            // The count goes up before the check, so with max_units 25 the 26th ASCII byte fails
            // after its code was pushed.
            if (++units > max_units) {
                return false;
            }
            continue;
        }
        const Decoded decoded = decode_valid_utf8(name, at);
        at += decoded.length;
        units += needs_surrogates(decoded.character) ? 2u : 1u;
        if (units > max_units) {
            return false;
        }
        append_codes(core::upper_case(decoded.character, language_), codes);
    }
    return true;
}

} // namespace cli
