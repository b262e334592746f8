// The batch's one-pass way for ASCII lines against the general way, on the same lines: they must
// give the same result for every line the one-pass way takes.
#include "app/cli/ascii_lines.h"
#include "app/cli/batch.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

using cli::PairResult;

std::string shown(std::string_view line) {
    std::string text;
    for (const char character : line) {
        const auto byte = static_cast<unsigned char>(character);
        text +=
            byte >= 0x20 && byte < 0x7F ? std::string(1, character) : "\\x" + std::to_string(byte);
    }
    return text;
}

class OnePassAndGeneralWay : public ::testing::Test {
protected:
    // Checks one line; true when the one-pass way took it.
    bool expect_same(const std::string& line) {
        const std::optional<PairResult> fast = ascii_lines.judge(line);
        if (!fast) {
            return false;
        }
        const PairResult general = cli::evaluate_line({.text = line}, evaluator);
        EXPECT_EQ(fast->status, general.status) << shown(line);
        EXPECT_EQ(fast->first, general.first) << shown(line);
        EXPECT_EQ(fast->second, general.second) << shown(line);
        return true;
    }

    cli::AsciiLines ascii_lines;
    cli::PairEvaluator evaluator;
};

TEST_F(OnePassAndGeneralWay, AgreeOnEveryByteInEveryPlace) {
    for (int value = 0; value < 256; ++value) {
        const char byte = static_cast<char>(value);
        if (byte == '\n') {
            continue; // never inside a line
        }
        const bool ascii = value < 0x80;
        for (const std::string& line :
             {std::string{byte} + "\tana", "ana\t" + std::string{byte},
              "jo" + std::string{byte} + "hn\tzoe", "  " + std::string{byte} + "\t  ",
              std::string(24, 'y') + byte + "\tmary", std::string{byte}}) {
            const bool taken = expect_same(line);
            if (line.find('\t') != std::string::npos) {
                EXPECT_EQ(taken, ascii) << shown(line);
            }
        }
    }
}

TEST_F(OnePassAndGeneralWay, AgreeOnRandomNames) {
    // Mostly letters and blanks, so that most lines are valued, with now and then a character
    // that decides the status: a question mark, a digit, a tab, a carriage return.
    const std::string alphabet =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ     ?1@[\t\r";
    std::mt19937 random(20261213);
    std::uniform_int_distribution<std::size_t> length(0, 28);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    const auto name = [&] {
        std::string text(length(random), ' ');
        for (char& character : text) {
            character = alphabet[pick(random)];
        }
        return text;
    };
    int valued = 0;
    for (int i = 0; i < 200'000; ++i) {
        const std::string line = name() + '\t' + name();
        ASSERT_TRUE(expect_same(line)) << shown(line);
        valued += ascii_lines.judge(line)->status == cli::PairStatus::Ok ? 1 : 0;
    }
    EXPECT_GT(valued, 10'000); // the valued lines are the ones that test the sums
}

// In Turkish, i upper-cases to a capital I with a dot, which the code page lacks: the table is
// made for the locale of its moment, as the general way is.
TEST(OnePassInTurkish, FollowsTheLocale) {
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    const cli::AsciiLines ascii_lines;
    QLocale::setDefault(QLocale::system());
    const std::optional<PairResult> fast = ascii_lines.judge("ali\tana");
    ASSERT_TRUE(fast);
    EXPECT_EQ(fast->first, 8); // A 1, L 7, and 63 for the dotted capital
    EXPECT_EQ(fast->second, 3);
}

} // namespace
