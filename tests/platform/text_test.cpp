#include "platform/text.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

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
    ::testing::Values(
        UpperCaseCase{u"ana marko", u"ANA MARKO"}, UpperCaseCase{u"\u00E9mile", u"\u00C9MILE"},
        // Their upper case is longer: sharp s, the fi ligature, n after apostrophe,
        // iota with dialytika and tonos.
        UpperCaseCase{u"stra\u00DFe", u"STRA\u00DFE"}, UpperCaseCase{u"\uFB01ne", u"\uFB01NE"},
        UpperCaseCase{u"\u0149a", u"\u0149A"}, UpperCaseCase{u"\u0390", u"\u0390"},
        UpperCaseCase{u"\u01C6", u"\u01C4"},               // dz with caron: one letter
        UpperCaseCase{u"\uFEFF\uFEFFa", u"\uFEFF\uFEFFA"}, // zero-width no-break space
        UpperCaseCase{u"\U00010428", u"\U00010400"},       // outside the 16-bit plane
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
