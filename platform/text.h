#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

// Upper case as the user's locale writes it, one character for one: a character whose upper
// case is longer (ß, the ligature ﬁ) stays as it is, so a name keeps its characters. A character
// is a code point here; a lone surrogate stays as it is.
QString upper_case(const QString& text);

// The code-page code of every UTF-16 unit of `text` (core::code_page_codes).
std::vector<std::int16_t> ansi_codes(const QString& text);

// The codes of a name as the window values it: upper case, then one code per UTF-16 unit.
std::vector<std::int16_t> name_codes(const QString& name);

// name_codes for ASCII names without building a QString: a table made once from upper_case and
// the code page for the locale of the moment it is made.
class AsciiNameCodes {
public:
    AsciiNameCodes();

    // The codes of `name`, written to `codes` (which must be as long as the name); false when
    // a byte is not ASCII or its upper case is not a single UTF-16 unit, and the caller must
    // take the general way.
    bool encode(std::string_view name, std::int16_t* codes) const {
        for (const char byte : name) {
            const auto unit = static_cast<unsigned char>(byte);
            if (unit >= codes_.size() || codes_[unit] < 0) {
                return false;
            }
            *codes++ = codes_[unit];
        }
        return true;
    }

private:
    std::array<std::int16_t, 128> codes_{};
};

} // namespace platform
