#include "core/code_page.h"
#include "core/letter_values.h"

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
    const std::int16_t code = core::code_page_code(c.character);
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
                      CharacterCase{u'\uFEFF', 63, true},   // zero-width no-break space
                      CharacterCase{u'\u0081', 63, true},   // a code the code page leaves unused
                      CharacterCase{u'\xD83D', 63, true}),  // a lone surrogate
    [](const ::testing::TestParamInfo<CharacterCase>& case_info) {
        // Appended rather than concatenated: GCC 12's -Wrestrict misfires on "U" + string at -O3.
        std::string name(1, 'U');
        name.append(std::to_string(static_cast<int>(case_info.param.character)));
        return name;
    });

TEST(CodePageCodes, OneCodePerUtf16Unit) {
    EXPECT_EQ(core::code_page_codes(u"A\u00C9\u20AC\U0001F600"),
              (std::vector<std::int16_t>{65, 201, 128, 63, 63}));
}

} // namespace
