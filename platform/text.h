#pragma once

#include <QLocale>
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

// The upper case of one code point, as upper_case gives it inside a text: it maps each code point
// on its own, whatever stands around it.
char32_t upper_case(const QLocale& locale, char32_t character);

// The code-page code of every UTF-16 unit of `text` (core::code_page_codes).
std::vector<std::int16_t> ansi_codes(const QString& text);

// The codes of a name as the window values it: upper case, then one code per UTF-16 unit.
std::vector<std::int16_t> name_codes(const QString& name);

// name_codes for ASCII characters without building a QString: a table made once from upper_case
// and the code page for the locale of the moment it is made.
class AsciiNameCodes {
public:
    AsciiNameCodes();

    // The code of an ASCII byte's upper case; -1 for a byte beyond ASCII, or when the upper case
    // is not a single UTF-16 unit, and the caller must take the general way.
    std::int16_t code(unsigned char byte) const { return byte < codes_.size() ? codes_[byte] : -1; }

private:
    std::array<std::int16_t, 128> codes_{};
};

// name_codes for names in valid UTF-8, without building a QString. Each code point's upper case
// is asked of the locale once and then remembered: upper case maps code points one by one, so
// the codes are the same. The memory is bounded: a table for the 16-bit plane, made on the first
// character beyond ASCII, and a fixed number of slots for the planes above it.
class Utf8NameCodes {
public:
    // Replaces `codes` by the codes of `name`; false when the name has more than `max_units`
    // UTF-16 units, and then `codes` holds some of them.
    bool encode(std::string_view name, std::size_t max_units, std::vector<std::int16_t>& codes);

private:
    char32_t remembered_upper_case(char32_t character);

    QLocale locale_; // the user's, as it was when these were made
    AsciiNameCodes ascii_;
    std::vector<char32_t> plane_zero_; // by code point; 0 while not yet asked
    struct Slot {
        char32_t character = 0; // 0: empty, since U+0000 never comes here
        char32_t upper = 0;
    };
    std::vector<Slot> higher_planes_; // by code point modulo its size
};

} // namespace platform
