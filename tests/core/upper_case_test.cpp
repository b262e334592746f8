#include "core/upper_case.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>

namespace {

struct LanguageCase {
    std::string_view locale_name;
    core::CaseLanguage language;
};

void PrintTo(const LanguageCase& c, std::ostream* out) {
    *out << '"' << c.locale_name << '"';
}

class CaseLanguageOf : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(CaseLanguageOf, LocaleName) {
    EXPECT_EQ(core::case_language(GetParam().locale_name), GetParam().language);
}

constexpr auto kTurkic = core::CaseLanguage::Turkic;
constexpr auto kDefault = core::CaseLanguage::Default;
constexpr auto kGreek = core::CaseLanguage::Greek;

INSTANTIATE_TEST_SUITE_P(Names, CaseLanguageOf,
                         ::testing::Values(
                             // As the system, Qt and browsers write them.
                             LanguageCase{"tr", kTurkic}, LanguageCase{"tr-TR", kTurkic},
                             LanguageCase{"tr_TR", kTurkic}, LanguageCase{"tr_TR.UTF-8", kTurkic},
                             LanguageCase{"tr@euro", kTurkic}, LanguageCase{"TR", kTurkic},
                             LanguageCase{"az", kTurkic}, LanguageCase{"az-Latn-AZ", kTurkic},
                             LanguageCase{"az_AZ", kTurkic}, LanguageCase{"C", kDefault},
                             LanguageCase{"C.UTF-8", kDefault}, LanguageCase{"POSIX", kDefault},
                             LanguageCase{"", kDefault}, LanguageCase{"en_US.UTF-8", kDefault},
                             // Only the whole language subtag counts.
                             LanguageCase{"t", kDefault}, LanguageCase{"tru", kDefault},
                             LanguageCase{"tur", kDefault}, LanguageCase{"de-TR", kDefault},
                             LanguageCase{"-tr", kDefault}, LanguageCase{"azb", kDefault}));

struct TextCase {
    std::u16string_view text;
    core::CaseLanguage language;
    std::u16string_view upper;
};

void PrintTo(const TextCase& c, std::ostream* out) {
    constexpr const char* kNames[] = {"Default:", "Turkic:", "Greek:"};
    *out << kNames[static_cast<int>(c.language)];
    for (const char16_t unit : c.text) {
        *out << " U+" << std::hex << std::uppercase << static_cast<int>(unit);
    }
}

class UpperCaseOf : public ::testing::TestWithParam<TextCase> {};

TEST_P(UpperCaseOf, Text) {
    EXPECT_EQ(core::upper_case(GetParam().text, GetParam().language), GetParam().upper);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, UpperCaseOf,
    ::testing::Values(
        TextCase{u"", kDefault, u""}, TextCase{u"ana marko 7!", kDefault, u"ANA MARKO 7!"},
        TextCase{u"ali \u0131\u0130", kDefault, u"ALI I\u0130"},
        // Turkic: the dotted capital of i; the dotless ı is I in every language.
        TextCase{u"ali \u0131\u0130", kTurkic, u"AL\u0130 I\u0130"},
        // Longer upper cases stay: sharp s, the fi ligature, n after apostrophe, alpha with
        // ypogegrammeni (whose simple mapping alone would give one character).
        TextCase{u"\u00DF\uFB01\u0149\u1F80\u1FB3", kDefault, u"\u00DF\uFB01\u0149\u1F80\u1FB3"},
        // Mappings that move far, both ways: Georgian, Cherokee, the Latin small script g.
        TextCase{u"\u10D0\uAB70\u0261\u00FF\u00B5", kDefault, u"\u1C90\u13A0\uA7AC\u0178\u039C"},
        TextCase{u"\u01C6\u01C5\u0101\u0100", kDefault, u"\u01C4\u01C4\u0100\u0100"},
        // Beyond the 16-bit plane: Deseret, Adlam; and a pair whose character has no case.
        TextCase{u"\U00010428\U0001E922\U0001F600", kDefault, u"\U00010400\U0001E900\U0001F600"},
        // Unpaired surrogates stay, wherever they stand; U+FEFF is a character like any other.
        TextCase{u"\xD801"
                 u"a\xDC00"
                 u"b\xD801",
                 kDefault,
                 u"\xD801"
                 u"A\xDC00"
                 u"B\xD801"},
        TextCase{u"\uFEFF\uFEFFi", kTurkic, u"\uFEFF\uFEFF\u0130"},
        // Greek drops accents and breathings, keeps the dialytika on iota; the accented eta and
        // the ypogegrammeni would need a second character, so they stay. Elsewhere accents stay.
        TextCase{u"\u03AC\u1F00\u0390\u03AE\u1FB3i", kGreek, u"\u0391\u0391\u03AA\u03AE\u1FB3I"},
        TextCase{u"\u03AC\u1F00\u0390\u03AE\u1FB3", kDefault, u"\u0386\u1F08\u0390\u0389\u1FB3"}));

TEST(UpperCaseOfOneCharacter, LeavesWhatIsNoLowerCaseLetter) {
    for (const char32_t character : {U'A', U'\u0130', U'7', U'\u4E2D', U'\U0010FFFF'}) {
        EXPECT_EQ(core::upper_case(character, kTurkic), character);
    }
    // Not characters at all: surrogates and values beyond Unicode's range.
    for (const char32_t value : {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000},
                                 char32_t{0x7FFFFFFF}, char32_t{0xFFFFFFFF}}) {
        EXPECT_EQ(core::upper_case(value, kDefault), value);
    }
}

} // namespace
