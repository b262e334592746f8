#include "core/letter_values.h"
#include "platform/text.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

struct CharacterCase {
    char16_t character;
    std::int16_t code;
    bool accepted;
};

void PrintTo(const CharacterCase& c, std::ostream* out) {
    *out << "U+" << std::hex << std::uppercase << static_cast<int>(c.character) << std::dec
         << " has code " << c.code << (c.accepted ? ", accepted" : ", rejected");
}

class Acceptance : public ::testing::TestWithParam<CharacterCase> {};

// From a character in a name box to its Windows-1252 code to the acceptance test.
TEST_P(Acceptance, CodeAndVerdict) {
    const CharacterCase& c = GetParam();
    const std::int16_t code = platform::ansi_code(QChar(c.character));
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(core::is_accepted_code(code), c.accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, Acceptance,
    ::testing::Values(CharacterCase{u' ', 32, true}, CharacterCase{u'!', 33, false},
                      CharacterCase{u'>', 62, false}, CharacterCase{u'?', 63, true},
                      CharacterCase{u'@', 64, false}, CharacterCase{u'A', 65, true},
                      CharacterCase{u'Z', 90, true}, CharacterCase{u'[', 91, false},
                      CharacterCase{u'a', 97, false},
                      CharacterCase{u'\u00C9', 201, false}, // E acute: Windows-1252 holds it
                      CharacterCase{u'\u0160', 138, false}, // S caron, from the 0x80 row
                      CharacterCase{u'\u0416', 63, true},   // Cyrillic Zhe: not in the code page
                      CharacterCase{u'\u0081', 63, true},   // a code the code page leaves unused
                      CharacterCase{u'\xD83D', 63, true}),  // a lone surrogate
    [](const ::testing::TestParamInfo<CharacterCase>& case_info) {
        // Appended rather than concatenated: GCC 12's -Wrestrict misfires on "U" + string at -O3.
        std::string name(1, 'U');
        name.append(std::to_string(static_cast<int>(case_info.param.character)));
        return name;
    });

TEST(AnsiCodes, OneCodePerUtf16Unit) {
    const QString text = QStringLiteral("A\u00C9") + QString::fromUtf16(u"\U0001F600");
    EXPECT_EQ(platform::ansi_codes(text), (std::vector<std::int16_t>{65, 201, 63, 63}));
}

struct UpperCaseCase {
    const char16_t* text;
    const char16_t* upper;
};

void PrintTo(const UpperCaseCase& c, std::ostream* out) {
    *out << QString::fromUtf16(c.text).toStdString() << " -> "
         << QString::fromUtf16(c.upper).toStdString();
}

class UpperCase : public ::testing::TestWithParam<UpperCaseCase> {};

TEST_P(UpperCase, OneCharacterForOne) {
    EXPECT_EQ(platform::upper_case(QString::fromUtf16(GetParam().text)),
              QString::fromUtf16(GetParam().upper));
}

INSTANTIATE_TEST_SUITE_P(
    Characters, UpperCase,
    ::testing::Values(UpperCaseCase{u"ana marko", u"ANA MARKO"},
                      UpperCaseCase{u"\u00E9mile", u"\u00C9MILE"},
                      // Their upper case is longer: sharp s, the fi ligature, n after apostrophe,
                      // iota with dialytika and tonos.
                      UpperCaseCase{u"stra\u00DFe", u"STRA\u00DFE"},
                      UpperCaseCase{u"\uFB01ne", u"\uFB01NE"},
                      UpperCaseCase{u"\u0149a", u"\u0149A"}, UpperCaseCase{u"\u0390", u"\u0390"},
                      UpperCaseCase{u"\u01C6", u"\u01C4"},         // dz with caron: one letter
                      UpperCaseCase{u"\U00010428", u"\U00010400"}, // outside the 16-bit plane
                      UpperCaseCase{u"\xD801"
                                    u"a",
                                    u"\xD801"
                                    u"A"})); // a lone surrogate stays

// The default locale stands in for the user's, which the program reads from the environment.
class InTurkish : public ::testing::Test {
protected:
    InTurkish() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }
    ~InTurkish() override { QLocale::setDefault(QLocale::system()); }
};

TEST_F(InTurkish, TheDottedIFollowsTheLocale) {
    EXPECT_EQ(platform::upper_case(QStringLiteral("ali")), QStringLiteral("AL\u0130"));
    EXPECT_EQ(platform::name_codes(QStringLiteral("ali")), (std::vector<std::int16_t>{65, 76, 63}));
}

// The table must give exactly what the general way gives, character by character.
void expect_table_agrees_for_every_ascii_character() {
    const platform::AsciiNameCodes table;
    for (char character = 0; character >= 0; ++character) {
        std::int16_t code = 0;
        if (table.encode(std::string_view(&character, 1), &code)) {
            EXPECT_EQ(std::vector{code}, platform::name_codes(QString(QChar(character))))
                << static_cast<int>(character);
        }
    }
}

TEST(AsciiNameCodes, AgreeWithTheGeneralWay) {
    expect_table_agrees_for_every_ascii_character();
    const platform::AsciiNameCodes table;
    std::int16_t codes[5] = {};
    ASSERT_TRUE(table.encode("Ana ?", codes));
    EXPECT_EQ(std::vector<std::int16_t>(codes, codes + 5),
              (std::vector<std::int16_t>{65, 78, 65, 32, 63}));
    EXPECT_FALSE(table.encode("\xC3\xA9", codes)); // UTF-8 e acute: not ASCII
}

TEST_F(InTurkish, AsciiNameCodesAgreeWithTheGeneralWay) {
    expect_table_agrees_for_every_ascii_character();
    std::int16_t code = 0;
    ASSERT_TRUE(platform::AsciiNameCodes().encode("i", &code));
    EXPECT_EQ(code, 63); // capital I with dot: not in the code page
}

} // namespace
