// heartsum-cli as a script sees it: arguments, standard input and output, exit statuses.
#include "app/cli/command_line.h"
#include "heartsum/version.h"
#include "run_cli.h"

#include <algorithm>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <ostream>
#include <poll.h>
#include <unistd.h>

namespace {

const std::string kReport36 = "Heartsums are: 3 and 6\n\nThey can form a stable relationship, "
                              "especially if number 3 is a male.\n";
const std::string kMissing = "Insert first and second name!\n";
const std::string kForbidden = "Can't insert special characters or numbers in input boxes!\n";

struct SingleCase {
    std::vector<std::string> arguments;
    int status;
    std::string out;
    std::string err;
};

void PrintTo(const SingleCase& c, std::ostream* out) {
    *out << "heartsum-cli";
    for (const std::string& argument : c.arguments) {
        *out << " '";
        for (const char character : argument) {
            if (static_cast<unsigned char>(character) < 0x80) {
                *out << character;
            } else {
                *out << "\\x" << std::hex << (static_cast<int>(character) & 0xFF) << std::dec;
            }
        }
        *out << "'";
    }
    *out << " exits " << c.status;
}

std::string usage(const std::string& problem) {
    return "heartsum-cli: " + problem + "\n" + std::string(cli::kUsageText);
}

class SinglePair : public ::testing::TestWithParam<SingleCase> {};

TEST_P(SinglePair, PrintsTheReportOrTheWarningAndExitsWithItsStatus) {
    const CliRun run = run_cli({.arguments = GetParam().arguments});
    EXPECT_EQ(run.status, GetParam().status);
    EXPECT_EQ(run.out, GetParam().out);
    EXPECT_EQ(run.err, GetParam().err);
}

const std::string k25 = std::string(25, 'a'); // sums to 25, number 7
const std::string k26 = std::string(26, 'a');

INSTANTIATE_TEST_SUITE_P(
    Statuses, SinglePair,
    ::testing::Values(
        SingleCase{{"ana", "marko"}, 0, kReport36, ""},
        // The verdict for (5, 5) ends with a blank, and keeps it.
        SingleCase{{"zoe", "ZOE"},
                   0,
                   "Heartsums are: 5 and 5\n\nThese people can be a good match. Their marriage "
                   "can function well only if they give each other enough space and autonomy. \n",
                   ""},
        SingleCase{{k25, "ana"},
                   0,
                   "Heartsums are: 7 and 3\n\nThey will function better if number 3 is a male. "
                   "Otherwise, they will need some time to adjust to each other.\n",
                   ""},
        SingleCase{{"", "marko"}, 2, "", kMissing}, SingleCase{{"ana", "   "}, 2, "", kMissing},
        SingleCase{{"R2D2", "ana"}, 3, "", kForbidden},
        SingleCase{{"stra\xC3\x9F"
                    "e",
                    "ana"},
                   3,
                   "",
                   kForbidden},
        SingleCase{{"--", "-ana", "b"}, 3, "", kForbidden},
        SingleCase{{k26, "ana"}, 4, "", "heartsum-cli: a name can have at most 25 characters\n"},
        SingleCase{{"ana"}, 1, "", usage("give two names, or --batch")},
        SingleCase{{"a", "b", "c"}, 1, "", usage("give two names, or --batch")},
        SingleCase{{"--json", "a", "b"}, 1, "", usage("--json goes with --batch")},
        SingleCase{{"-x", "a", "b"}, 1, "", usage("unknown option -x")},
        SingleCase{{"\xFF", "ana"}, 1, "", "heartsum-cli: the names must be UTF-8 text\n"},
        SingleCase{{"--help"}, 0, std::string(cli::kHelpText), ""},
        SingleCase{{"--version"}, 0, std::string("heartsum-cli ") + kHeartsumVersion + "\n", ""}));

// Upper case follows the user's locale: in Turkish, i becomes a dotted capital I, which the code
// page lacks and so counts as a question mark.
TEST(SinglePairLocale, UpperCaseFollowsTheUsersLocale) {
    EXPECT_TRUE(run_cli({.arguments = {"ali", "ana"}, .locale = "C.UTF-8"})
                    .out.starts_with("Heartsums are: 3 and 3\n"));
    EXPECT_TRUE(run_cli({.arguments = {"ali", "ana"}, .locale = "tr_TR.UTF-8"})
                    .out.starts_with("Heartsums are: 8 and 3\n"));
}

TEST(Batch, WritesOneLineForEveryInputLineWhateverItsStatus) {
    const std::string input = "\xEF\xBB\xBF"   // a byte-order mark is not part of the first name
                              "ana\tmarko\r\n" // CR LF
                              "\tmarko\n"
                              "   \tmarko\n"
                              "R2D2\tana\n"
                              "\xC3\xA9mile\tana\n" // e acute: held by the code page, rejected
                              + k26 +
                              "\tana\n"
                              "no tab here\n"
                              "a\tb\tc\n"
                              "\xC3\x28\tana\n" // invalid UTF-8
                              "\r\n"
                              "zoe\tzoe"; // the last line, without a line feed
    const CliRun run = run_cli({.arguments = {"--batch"}, .input = input});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "1\tok\t3\t6\tThey can form a stable relationship, especially if number 3 "
                       "is a male.\n"
                       "2\tmissing\t\t\t\n"
                       "3\tmissing\t\t\t\n"
                       "4\trejected\t\t\t\n"
                       "5\trejected\t\t\t\n"
                       "6\ttoo-long\t\t\t\n"
                       "7\tmalformed\t\t\t\n"
                       "8\tmalformed\t\t\t\n"
                       "9\tmalformed\t\t\t\n"
                       "10\tmalformed\t\t\t\n"
                       "11\tok\t5\t5\tThese people can be a good match. Their marriage can "
                       "function well only if they give each other enough space and autonomy. \n");
}

TEST(Batch, WritesJsonLines) {
    const CliRun run =
        run_cli({.arguments = {"--batch", "--json", "-"}, .input = "zoe\tmary\n\tmary\nno tab\n"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(
        run.out,
        "{\"line\":1,\"status\":\"ok\",\"first\":5,\"second\":7,\"verdict\":\"They are "
        "very attracted to each other from the start but this combination is far from ideal "
        "when they start a serious relationship.\"}\n"
        "{\"line\":2,\"status\":\"missing\",\"first\":null,\"second\":null,\"verdict\":null}\n"
        "{\"line\":3,\"status\":\"malformed\",\"first\":null,\"second\":null,"
        "\"verdict\":null}\n");
}

// Lines far longer than the reader's buffer are judged whole, and the next line keeps its number.
TEST(Batch, JudgesLinesLongerThanItsBufferWhole) {
    const std::string long_name(3 << 20, 'a');
    const CliRun run = run_cli({.arguments = {"--batch"},
                                .input = long_name + "\tana\n" + long_name + "\n" + long_name +
                                         "\tb\xFF\n" + "ana\tmarko\n" + long_name + "\tb"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "1\ttoo-long\t\t\t\n"
                       "2\tmalformed\t\t\t\n"
                       "3\tmalformed\t\t\t\n"
                       "4\tok\t3\t6\tThey can form a stable relationship, especially if number 3 "
                       "is a male.\n"
                       "5\ttoo-long\t\t\t\n");
}

// A program that talks to heartsum-cli a line at a time gets each answer before it sends the
// next line. The wait has a limit only so that a fault cannot hang the suite.
TEST(Batch, AnswersEachLineBeforeReadingTheNext) {
    int to_cli[2];
    int from_cli[2];
    ASSERT_EQ(pipe2(to_cli, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(from_cli, O_CLOEXEC), 0);
    const pid_t child =
        start_cli({.arguments = {"--batch"}}, to_cli[0], from_cli[1], STDERR_FILENO);
    close(to_cli[0]);
    close(from_cli[1]);

    ASSERT_EQ(write(to_cli[1], "ana\tmarko\n", 10), 10);
    pollfd answer{.fd = from_cli[0], .events = POLLIN, .revents = 0};
    EXPECT_EQ(poll(&answer, 1, 60'000), 1);
    char text[256] = {};
    EXPECT_GT(read(from_cli[0], text, sizeof text - 1), 0);
    EXPECT_TRUE(std::string_view(text).starts_with("1\tok\t3\t6\t")) << text;

    close(to_cli[1]);
    EXPECT_EQ(wait_for_cli(child), 0);
    close(from_cli[0]);
}

TEST(Batch, ReadsANamedFile) {
    char path[] = "/tmp/heartsum-cli-test-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, "ana\tmarko\n", 10), 10);
    close(fd);
    const CliRun run = run_cli({.arguments = {"--batch", path}, .input = "zoe\tzoe\n"});
    unlink(path);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with("1\tok\t3\t6\t")) << run.out;
}

enum class Sink { Captured, ClosedPipe, FullDisk };

struct FailureCase {
    std::string what;
    std::vector<std::string> arguments;
    Sink sink;
    std::string err;
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.what;
}

class InputOutputFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(InputOutputFailure, IsNamedOnStandardErrorWithStatusFive) {
    int pipe_ends[2];
    ASSERT_EQ(pipe2(pipe_ends, O_CLOEXEC), 0);
    close(pipe_ends[0]); // a reader that has gone away
    const int full_disk = open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full_disk, 0);
    const int output_fd = GetParam().sink == Sink::ClosedPipe ? pipe_ends[1]
                          : GetParam().sink == Sink::FullDisk ? full_disk
                                                              : -1;
    const CliRun run = run_cli({.arguments = GetParam().arguments,
                                .input = "ana\tmarko\nzoe\tmary\n",
                                .output_fd = output_fd});
    close(pipe_ends[1]);
    close(full_disk);
    EXPECT_EQ(run.status, 5);
    EXPECT_EQ(run.err, GetParam().err);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, InputOutputFailure,
    ::testing::Values(FailureCase{"closed pipe",
                                  {"--batch"},
                                  Sink::ClosedPipe,
                                  "heartsum-cli: cannot write the output: Broken pipe\n"},
                      FailureCase{"full disk",
                                  {"--batch"},
                                  Sink::FullDisk,
                                  "heartsum-cli: cannot write the output: No space left on "
                                  "device\n"},
                      FailureCase{"one pair on a full disk",
                                  {"ana", "marko"},
                                  Sink::FullDisk,
                                  "heartsum-cli: cannot write the output: No space left on "
                                  "device\n"},
                      FailureCase{"missing file",
                                  {"--batch", "/nonexistent/pairs"},
                                  Sink::Captured,
                                  "heartsum-cli: cannot open /nonexistent/pairs: No such file or "
                                  "directory\n"},
                      FailureCase{"unreadable file",
                                  {"--batch", "/"},
                                  Sink::Captured,
                                  "heartsum-cli: cannot read /: Is a directory\n"}),
    [](const ::testing::TestParamInfo<FailureCase>& case_info) {
        std::string name = case_info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

} // namespace
