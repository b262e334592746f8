#include "core/letter_values.h"
#include "platform/text.h"

#include <gtest/gtest.h>

namespace {

struct CharacterCase {
    char16_t character;
    std::int16_t code;
    bool accepted;
};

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
        // Appended, not "U" + ...: GCC 12 at -O3 warns a false -Wrestrict on the latter.
        std::string name = "U";
        name += std::to_string(static_cast<int>(case_info.param.character));
        return name;
    });

TEST(AnsiCodes, OneCodePerUtf16Unit) {
    const QString text = QStringLiteral("A\u00C9") + QString::fromUtf16(u"\U0001F600");
    EXPECT_EQ(platform::ansi_codes(text), (std::vector<std::int16_t>{65, 201, 63, 63}));
}

TEST(UpperCase, FollowsTheLocale) {
    EXPECT_EQ(platform::upper_case(QStringLiteral("ana marko")), QStringLiteral("ANA MARKO"));
    EXPECT_EQ(platform::upper_case(QStringLiteral("\u00E9mile")), QStringLiteral("\u00C9MILE"));
}

} // namespace
