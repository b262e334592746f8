/*
 * Checks the UTF-8 validator two ways on each case: on the whole string at once, and through
 * Utf8Check fed one byte per add call, so a character split across calls must get the same verdict
 * as when whole. The cases cover valid sequences of every length up to U+10FFFF and rejection of
 * overlong forms, surrogates, values past U+10FFFF, cut-off characters and bytes UTF-8 never uses.
 */
#include "app/cli/utf8.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

struct Utf8Case {
    std::string what;
    std::string bytes;
    // The expected verdict, the same for both ways of checking.
    bool valid;
};

void PrintTo(const Utf8Case& c, std::ostream* out) {
    *out << c.what << (c.valid ? ": valid" : ": invalid");
}

class Utf8 : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8, WholeAndByteByByte) {
    EXPECT_EQ(cli::is_valid_utf8(GetParam().bytes), GetParam().valid);
    // The verdict is read only after the last byte, so a character still open at the end must
    // count as invalid there.
    cli::Utf8Check pieces;
    for (const char byte : GetParam().bytes) {
        pieces.add(std::string_view(&byte, 1));
    }
    EXPECT_EQ(pieces.valid(), GetParam().valid);
}

// The cut-off cases put the incomplete character before, after or inside long ASCII runs, so a run
// passed whole must neither skip nor hide an unfinished character.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8,
    ::testing::Values(
        Utf8Case{"ASCII", "ANA\t ?", true}, Utf8Case{"two bytes", "\xC3\xA9", true},
        Utf8Case{"three bytes", "\xE2\x82\xAC", true},
        Utf8Case{"four bytes", "\xF0\x9F\x98\x80", true},
        Utf8Case{"the last character", "\xF4\x8F\xBF\xBF", true},
        Utf8Case{"a lone continuation byte", "\x80", false},
        Utf8Case{"an overlong slash", "\xC0\xAF", false},
        Utf8Case{"an overlong three-byte form", "\xE0\x80\xAF", false},
        Utf8Case{"a surrogate", "\xED\xA0\x80", false},
        Utf8Case{"past U+10FFFF", "\xF4\x90\x80\x80", false},
        Utf8Case{"a character cut off", "\xE2\x82", false},
        Utf8Case{"a lead byte before ASCII",
                 "\xC3("
                 "A",
                 false},
        Utf8Case{"a byte never used", "\xFF", false},
        // Runs of eight ASCII bytes and more, which are passed whole.
        Utf8Case{"characters between long ASCII runs",
                 "abcdefghij\xC3\xA9klmnopqrstuvwxyz\xF0\x9F\x98\x80 ANA MARKO", true},
        Utf8Case{"a lone continuation byte after a long ASCII run", "abcdefghijklmnop\x80", false},
        Utf8Case{"a character cut off by a long ASCII run",
                 "\xE2\x82"
                 "abcdefghijklmnop",
                 false},
        Utf8Case{"a character cut off at the end of a long ASCII run", "abcdefghijklmnop\xE2\x82",
                 false}));

} // namespace
