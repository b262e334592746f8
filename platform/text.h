#pragma once

#include "core/upper_case.h"

#include <QLocale>
#include <QString>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

// The case language of the user's locale: Qt's system locale (or the default a test sets), so
// LANGUAGE comes before LC_ALL, as in Qt's own reading of the environment.
core::CaseLanguage user_case_language();

// Upper case in the user's case language, by core's table (core::upper_case): one character for
// one, a character whose upper case is longer (ß, the ligature ﬁ) staying as it is, so a name
// keeps its characters. A character is a code point here; a lone surrogate stays as it is.
QString upper_case(const QString& text);

// The code-page code of every UTF-16 unit of `text` (core::code_page_codes).
std::vector<std::int16_t> ansi_codes(const QString& text);

// The codes of a name as the window values it: upper case, then one code per UTF-16 unit.
std::vector<std::int16_t> name_codes(const QString& name);

// name_codes for ASCII characters without building a QString: a table made once from core's
// upper case and the code page, in the user's case language of the moment it is made.
class AsciiNameCodes {
public:
    explicit AsciiNameCodes(core::CaseLanguage language = user_case_language());

    // The code of an ASCII byte's upper case; -1 for a byte beyond ASCII, or when the upper case
    // is not a single UTF-16 unit, and the caller must take the general way.
    std::int16_t code(unsigned char byte) const { return byte < codes_.size() ? codes_[byte] : -1; }

private:
    std::array<std::int16_t, 128> codes_{};
};

// name_codes for names in valid UTF-8, without building a QString: upper case maps code points
// one by one, so each is looked up in core's table on its own and the codes are the same.
class Utf8NameCodes {
public:
    // Replaces `codes` by the codes of `name`; false when the name has more than `max_units`
    // UTF-16 units, and then `codes` holds some of them.
    bool encode(std::string_view name, std::size_t max_units, std::vector<std::int16_t>& codes);

private:
    core::CaseLanguage language_ = user_case_language(); // as it was when these were made
    AsciiNameCodes ascii_{language_};
};

} // namespace platform
