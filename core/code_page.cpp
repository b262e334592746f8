#include "core/code_page.h"

#include <algorithm>
#include <array>

namespace core {
namespace {

// What the code page gives a character it cannot hold: the question mark.
constexpr std::int16_t kUnmappable = 63;

// Windows-1252 places these characters at 0x80 to 0x9F; a zero marks a code it leaves unused.
constexpr std::array<char16_t, 32> kHighControlRange{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

std::int16_t code_in_high_control_range(char16_t unit) {
    // No zero is looked for: U+0000 lies below 0x80 and never reaches here.
    const auto* found = std::find(kHighControlRange.begin(), kHighControlRange.end(), unit);
    if (found == kHighControlRange.end()) {
        return kUnmappable;
    }
    return static_cast<std::int16_t>(0x80 + (found - kHighControlRange.begin()));
}

} // namespace

std::int16_t code_page_code(char16_t unit) {
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
        return static_cast<std::int16_t>(unit);
    }
    return code_in_high_control_range(unit);
}

std::vector<std::int16_t> code_page_codes(std::u16string_view text) {
    std::vector<std::int16_t> codes(text.size());
    std::transform(text.begin(), text.end(), codes.begin(), code_page_code);
    return codes;
}

} // namespace core
