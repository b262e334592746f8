// The batch's reader on a pipe that brings the input in pieces, one piece a read, as a slow
// writer does.
#include "app/cli/line_reader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct ReadCase {
    const char* what;
    std::vector<std::string> pieces; // the input, as the reader's reads find it
    std::vector<std::string> lines;
};

void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.what;
}

// Each read finds exactly the next piece: it is written just before the reader reads, and the
// pipe is closed once all are written.
std::vector<std::string> lines_read(const std::vector<std::string>& pieces) {
    int ends[2];
    EXPECT_EQ(pipe2(ends, O_CLOEXEC), 0);
    cli::LineReader reader(ends[0]);
    std::vector<std::string> lines;
    std::size_t next = 0;
    const int error = reader.for_each_line(
        [&](const cli::Line& line) {
            lines.emplace_back(line.text);
            return true;
        },
        [&] {
            if (next < pieces.size()) {
                const std::string& piece = pieces[next++];
                EXPECT_EQ(write(ends[1], piece.data(), piece.size()),
                          static_cast<ssize_t>(piece.size()));
            } else if (ends[1] >= 0) {
                close(ends[1]);
                ends[1] = -1;
            }
            return true;
        });
    EXPECT_EQ(error, 0);
    close(ends[0]);
    return lines;
}

class ByteOrderMark : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ByteOrderMark, AtTheStartBelongsToNoLine) {
    EXPECT_EQ(lines_read(GetParam().pieces), GetParam().lines);
}

const std::string kMark = "\xEF\xBB\xBF";

INSTANTIATE_TEST_SUITE_P(
    Inputs, ByteOrderMark,
    ::testing::Values(
        ReadCase{"alone_gives_no_line", {kMark}, {}},
        ReadCase{"before_a_line_feed_leaves_an_empty_line", {kMark + "\n"}, {""}},
        ReadCase{"before_a_pair", {kMark + "ana\tmarko\n"}, {"ana\tmarko"}},
        ReadCase{"over_three_reads", {"\xEF", "\xBB", "\xBF", "a\tb\n"}, {"a\tb"}},
        ReadCase{"alone_over_two_reads", {"\xEF\xBB", "\xBF"}, {}},
        ReadCase{"two_of_them_keep_the_second", {kMark + kMark + "a\tb"}, {kMark + "a\tb"}},
        ReadCase{"a_start_that_is_no_mark_stays", {"\xEF\xBB", "x\n"}, {"\xEF\xBBx"}},
        ReadCase{
            "after_the_first_line_stays", {"a\tb\n", kMark + "c\td\n"}, {"a\tb", kMark + "c\td"}}),
    [](const ::testing::TestParamInfo<ReadCase>& case_info) {
        return std::string(case_info.param.what);
    });

} // namespace
