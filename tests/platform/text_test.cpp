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
        const std::int16_t code = table.code(static_cast<unsigned char>(character));
        if (code >= 0) {
            EXPECT_EQ(std::vector{code}, platform::name_codes(QString(QChar(character))))
                << static_cast<int>(character);
        }
    }
}

TEST(AsciiNameCodes, AgreeWithTheGeneralWay) {
    expect_table_agrees_for_every_ascii_character();
    const platform::AsciiNameCodes table;
    EXPECT_EQ(table.code('a'), 65);
    EXPECT_EQ(table.code('?'), 63);
    EXPECT_EQ(table.code(0xC3), -1); // the lead byte of a UTF-8 character: not ASCII
}

TEST_F(InTurkish, AsciiNameCodesAgreeWithTheGeneralWay) {
    expect_table_agrees_for_every_ascii_character();
    EXPECT_EQ(platform::AsciiNameCodes().code('i'), 63); // capital I with dot: not in the code page
}

std::string utf8_of(char32_t character) {
    return QString::fromUcs4(&character, 1).toStdString();
}

// Remembering each code point's upper case gives what upper-casing the whole name gives, for
// every code point: asked once, then again from memory, inside a name and alone.
TEST(Utf8NameCodes, AgreeWithTheGeneralWayOnEveryCodePoint) {
    platform::Utf8NameCodes coder;
    std::vector<std::int16_t> codes;
    for (char32_t character = 1; character <= 0x10FFFF; ++character) {
        if (QChar::isSurrogate(character) || character == 0xFEFF) {
            continue; // not valid UTF-8; and U+FEFF, which fromUcs4 drops, has a case below
        }
        const QString name = QStringLiteral("a") + QString::fromUcs4(&character, 1);
        const std::vector<std::int16_t> expected = platform::name_codes(name);
        for (int time = 0; time < 2; ++time) {
            ASSERT_TRUE(coder.encode(name.toStdString(), 25, codes));
            ASSERT_EQ(codes, expected) << std::hex << static_cast<std::uint32_t>(character);
        }
    }
}

TEST(Utf8NameCodes, CountUtf16UnitsAndKeepTheZeroWidthNoBreakSpace) {
    platform::Utf8NameCodes coder;
    std::vector<std::int16_t> codes;
    const std::string no_break = "\xEF\xBB\xBF"; // U+FEFF, also at the start of a name
    ASSERT_TRUE(coder.encode(no_break + no_break + "a", 3, codes));
    EXPECT_EQ(codes, (std::vector<std::int16_t>{63, 63, 65}));
    EXPECT_FALSE(coder.encode(no_break + std::string(25, 'a'), 25, codes));
    const std::string smile = utf8_of(0x1F600); // two units
    EXPECT_TRUE(coder.encode(smile + std::string(23, 'a'), 25, codes));
    EXPECT_FALSE(coder.encode(smile + std::string(24, 'a'), 25, codes));
    EXPECT_TRUE(coder.encode(std::string(25, 'a'), 25, codes));
    EXPECT_FALSE(coder.encode(std::string(26, 'a'), 25, codes));
}

} // namespace
