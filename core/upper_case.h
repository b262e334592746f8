#pragma once

#include <string>
#include <string_view>

namespace core {

// The languages whose upper case differs from the default one. Turkic (Turkish, Azeri) writes the
// capital of i with a dot, U+0130; the dotless ı becomes I in every language. Greek drops the
// accents and breathings of its capitals (ά -> Α, ΐ -> Ϊ).
enum class CaseLanguage { Default, Turkic, Greek };

// The case language of a locale or language name as systems and browsers give it: "tr", "tr-TR",
// "tr_TR.UTF-8", "az-Latn-AZ", "TR" are Turkic; "el", "el_GR.UTF-8" Greek; everything else ("C",
// "POSIX", "", "en_US") is Default. Only the language before the first '-', '_', '.' or '@'
// counts, in any letter case.
CaseLanguage case_language(std::string_view locale_name);

// The upper case of one code point, one character for one: Unicode's simple upper-case mapping,
// except that a character whose full upper case is longer (ß, the ligature ﬁ, ŉ) stays as it
// is, so a name keeps its length. Anything that is not a lower-case letter, a surrogate or a
// value beyond U+10FFFF included, stays as it is.
char32_t upper_case(char32_t character, CaseLanguage language);

// `text` upper-cased code point by code point, each on its own whatever stands around it; an
// unpaired surrogate stays as it is. The result has as many UTF-16 units as `text`.
std::u16string upper_case(std::u16string_view text, CaseLanguage language);

} // namespace core
