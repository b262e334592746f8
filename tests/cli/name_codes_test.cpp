#include "app/cli/name_codes.h"
#include "support/name_codes.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <string>

namespace {

// The default locale stands in for the user's, which the program reads from the environment.
class InTurkish : public ::testing::Test {
protected:
    InTurkish() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }
    ~InTurkish() override { QLocale::setDefault(QLocale::system()); }
};

// The table must give exactly what the general way gives, character by character.
void expect_table_agrees_for_every_ascii_character() {
    const cli::AsciiNameCodes table;
    for (char character = 0; character >= 0; ++character) {
        const std::int16_t code = table.code(static_cast<unsigned char>(character));
        if (code >= 0) {
            EXPECT_EQ(std::vector{code}, name_codes(QString(QChar(character))))
                << static_cast<int>(character);
        }
    }
}

TEST(AsciiNameCodes, AgreeWithTheGeneralWay) {
    expect_table_agrees_for_every_ascii_character();
    const cli::AsciiNameCodes table;
    EXPECT_EQ(table.code('a'), 65);
    EXPECT_EQ(table.code('?'), 63);
    EXPECT_EQ(table.code(0xC3), -1); // the lead byte of a UTF-8 character: not ASCII
}

TEST_F(InTurkish, AsciiNameCodesAgreeWithTheGeneralWay) {
    expect_table_agrees_for_every_ascii_character();
    EXPECT_EQ(cli::AsciiNameCodes().code('i'), 63); // capital I with dot: not in the code page
}

std::string utf8_of(char32_t character) {
    return QString::fromUcs4(&character, 1).toStdString();
}

// Remembering each code point's upper case gives what upper-casing the whole name gives, for
// every code point: asked once, then again from memory, inside a name and alone.
TEST(Utf8NameCodes, AgreeWithTheGeneralWayOnEveryCodePoint) {
    cli::Utf8NameCodes coder;
    std::vector<std::int16_t> codes;
    for (char32_t character = 1; character <= 0x10FFFF; ++character) {
        if (QChar::isSurrogate(character) || character == 0xFEFF) {
            continue; // not valid UTF-8; and U+FEFF, which fromUcs4 drops, has a case below
        }
        const QString name = QStringLiteral("a") + QString::fromUcs4(&character, 1);
        const std::vector<std::int16_t> expected = name_codes(name);
        for (int time = 0; time < 2; ++time) {
            ASSERT_TRUE(coder.encode(name.toStdString(), 25, codes));
            ASSERT_EQ(codes, expected) << std::hex << static_cast<std::uint32_t>(character);
        }
    }
}

TEST(Utf8NameCodes, CountUtf16UnitsAndKeepTheZeroWidthNoBreakSpace) {
    cli::Utf8NameCodes coder;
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
