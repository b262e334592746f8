/*
 * Turns names into sequences of code-page codes after upper-casing them in the user's Windows
 * locale. Each code point is upper-cased one for one, split into UTF-16 units, and each unit is
 * mapped by core::code_page_code. AsciiNameCodes does this once for the 128 ASCII bytes when it is
 * built. Utf8NameCodes does it on each call for a whole UTF-8 name, and stops as soon as the unit
 * count passes the limit.
 */
#include "core/code_page.h"
#include "platform/text.h"

#include <windows.h>

namespace platform {
namespace {

constexpr std::int16_t kNoTableEntry = -1;

bool needs_surrogates(char32_t character) {
    return character > 0xFFFF;
}

// The UTF-16 units of one code point; the second is 0 for a character of the 16-bit plane.
std::array<char16_t, 2> utf16_units(char32_t character) {
    if (!needs_surrogates(character)) {
        return {static_cast<char16_t>(character), 0};
    }
    const char32_t offset = character - 0x10000;
    // For U+1F600 the offset is 0xF600, which gives 0xD83D and then 0xDE00.
    return {static_cast<char16_t>(0xD800 + (offset >> 10)),
            static_cast<char16_t>(0xDC00 + (offset & 0x3FF))};
}

// Upper case in the user's language, one character for one: a character whose upper case is
// longer, or is not one character, stays as it is.
char32_t upper_case(char32_t character) {
    const std::array<char16_t, 2> units = utf16_units(character);
    const int length = units[1] == 0 ? 1 : 2;
    // There is room for eight units; a longer result makes the call fail and return 0, and then
    // the character stays as it is.
    std::array<wchar_t, 8> upper{};
    const int written =
        ::LCMapStringEx(LOCALE_NAME_USER_DEFAULT, LCMAP_UPPERCASE | LCMAP_LINGUISTIC_CASING,
                        reinterpret_cast<const wchar_t*>(units.data()), length, upper.data(),
                        static_cast<int>(upper.size()), nullptr, nullptr, 0);
    if (written == 1 && !IS_SURROGATE_PAIR(upper[0], 0)) {
        return static_cast<char16_t>(upper[0]);
    }
    // Two units that are not a surrogate pair, such as a letter whose upper case is two letters,
    // fall through and leave the character unchanged.
    if (written == 2 && IS_SURROGATE_PAIR(upper[0], upper[1])) {
        return 0x10000 + ((static_cast<char32_t>(upper[0]) - 0xD800) << 10) +
               (static_cast<char32_t>(upper[1]) - 0xDC00);
    }
    return character;
}

// A code point in valid UTF-8 and the bytes it takes.
struct Decoded {
    char32_t character;
    std::size_t length;
};

// The text at `at` must be valid UTF-8: no byte is checked, and the lead byte alone picks the
// length, so C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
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

} // namespace

AsciiNameCodes::AsciiNameCodes() {
    for (std::size_t unit = 0; unit < codes_.size(); ++unit) {
        const char32_t upper = upper_case(static_cast<char32_t>(unit));
        codes_[unit] = needs_surrogates(upper) ? kNoTableEntry
                                               : core::code_page_code(static_cast<char16_t>(upper));
    }
}

bool Utf8NameCodes::encode(std::string_view name, std::size_t max_units,
                           std::vector<std::int16_t>& codes) {
    codes.clear();
    for (std::size_t at = 0; at < name.size();) {
        const Decoded decoded = decode_valid_utf8(name, at);
        at += decoded.length;
        // The zero second unit of a 16-bit-plane character is skipped, so each code stands for one
        // real unit.
        for (const char16_t unit : utf16_units(upper_case(decoded.character))) {
            if (unit != 0) {
                codes.push_back(core::code_page_code(unit));
            }
        }
        // This is checked after each code point, so on failure `codes` may hold up to two units
        // more than `max_units`: with a limit of 3, "AB" then U+1F600 stops at 4.
        if (codes.size() > max_units) {
            return false;
        }
    }
    return true;
}

} // namespace platform
