// heartsum-cli as a script sees it: arguments, standard input and output, exit statuses.
#include "app/cli/command_line.h"
#include "heartsum/version.h"
#include "run_cli.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <ostream>
#include <poll.h>
#include <unistd.h>

namespace {

// Expected standard output for ana and marko: the sums line, a blank line, then the verdict, each
// ending in a line feed.
const std::string kReport36 = "Heartsums are: 3 and 6\n\nThey can form a stable relationship, "
                              "especially if number 3 is a male.\n";
// The warnings go to standard error, each ending in a line feed.
const std::string kMissing = "Insert first and second name!\n";
const std::string kForbidden = "Can't insert special characters or numbers in input boxes!\n";

// One single-pair run: the arguments after the program name, the expected exit status, and the
// exact standard output and standard error.
struct SingleCase {
    std::vector<std::string> arguments;
    int status;
    std::string out;
    std::string err;
};

// Prints the case as a shell line; bytes at 0x80 or above appear as \x escapes, masked to 0xFF so
// that a signed char prints as one byte.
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

// Expected text of a usage error: the program name and problem on one line, then the fixed usage
// text.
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
// One character more than the 25 a box takes, so the run exits with status 4.
const std::string k26 = std::string(26, 'a');
const std::string kNoBreak = "\xEF\xBB\xBF"; // U+FEFF in UTF-8
const std::string kReport93 =
    "Heartsums are: 9 and 3\n\nThis is a very good combination. Number 3 and 9 can function "
    "together very well. \n";
// The double blank in "can  be" belongs to the verdict and must come through unchanged.
const std::string kReport31 =
    "Heartsums are: 3 and 1\n\nPeople number 3 are not an ideal choice for "
    "people number 1 because both partners can be very dominant. This "
    "is not a perfect combination and it can  be successful if 1 is "
    "male and 3 female.\n";

// As the cases show: 0 for a report, help or version; 1 for usage errors and names that are not
// UTF-8; 2 for a missing name; 3 for forbidden characters; 4 for a name that is too long.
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
        // What a script passes after -- is names, whatever they look like.
        SingleCase{{"--", "--batch", "/etc/passwd"}, 3, "", kForbidden},
        SingleCase{{k26, "ana"}, 4, "", "heartsum-cli: a name can have at most 25 characters\n"},
        // U+FEFF, the zero-width no-break space, is a character like any other outside the code
        // page, also at the start of a name: it counts as a question mark, and as one unit.
        SingleCase{{kNoBreak, "ana"}, 0, kReport93, ""},
        SingleCase{{kNoBreak + kNoBreak, "ana"}, 0, kReport93, ""},
        SingleCase{{" " + kNoBreak, "ana"}, 0, kReport93, ""},
        SingleCase{{"ana", kNoBreak + "a"}, 0, kReport31, ""},
        SingleCase{{kNoBreak + k25, "ana"},
                   4,
                   "",
                   "heartsum-cli: a name can have at most 25 characters\n"},
        SingleCase{{"ana"}, 1, "", usage("give two names, or --batch")},
        SingleCase{{"a", "b", "c"}, 1, "", usage("give two names, or --batch")},
        SingleCase{{"--json", "a", "b"}, 1, "", usage("--json goes with --batch")},
        SingleCase{{"--batch", ""}, 1, "", usage("--batch takes a file name that is not empty")},
        SingleCase{{"-x", "a", "b"}, 1, "", usage("unknown option -x")},
        SingleCase{{"\xFF", "ana"}, 1, "", "heartsum-cli: the names must be UTF-8 text\n"},
        SingleCase{{"--help"}, 0, std::string(cli::kHelpText), ""},
        SingleCase{{"--version"}, 0, std::string("heartsum-cli ") + kHeartsumVersion + "\n", ""}));

// number_of_ali is the heartsum expected for ALI under that setting.
struct LocaleCase {
    std::string locale;                  // LC_ALL
    std::optional<std::string> language; // LANGUAGE
    int number_of_ali;
};

void PrintTo(const LocaleCase& c, std::ostream* out) {
    *out << "LC_ALL=" << c.locale << " LANGUAGE=" << c.language.value_or("(unset)");
}

class SinglePairLocale : public ::testing::TestWithParam<LocaleCase> {};

// In Turkish, i becomes a dotted capital I, which the code page lacks and so counts as a
// question mark: ALI is 3, and 8 in Turkish. The first language of LANGUAGE decides before
// LC_ALL, unless the locale is C or POSIX; an empty LANGUAGE leaves it to LC_ALL.
TEST_P(SinglePairLocale, UpperCaseFollowsTheUsersLanguage) {
    // Both names are ali, so both numbers on the sums line must be the same.
    const CliRun run = run_cli({.arguments = {"ali", "ali"},
                                .locale = GetParam().locale,
                                .language = GetParam().language});
    const std::string number = std::to_string(GetParam().number_of_ali);
    EXPECT_TRUE(run.out.starts_with("Heartsums are: " + number + " and " + number + "\n"))
        << run.out;
}

// C.UTF-8 with LANGUAGE tr gives 8, an empty LANGUAGE falls back to C.UTF-8 and gives 3, English
// before a Turkish LC_ALL gives 3, and the plain C locale ignores LANGUAGE tr.
INSTANTIATE_TEST_SUITE_P(Languages, SinglePairLocale,
                         ::testing::Values(LocaleCase{"C.UTF-8", std::nullopt, 3},
                                           LocaleCase{"tr_TR.UTF-8", std::nullopt, 8},
                                           LocaleCase{"C.UTF-8", "tr", 8},
                                           LocaleCase{"C.UTF-8", "", 3},
                                           LocaleCase{"tr_TR.UTF-8", "en", 3},
                                           LocaleCase{"C", "tr", 3}));

TEST(Batch, WritesOneLineForEveryInputLineWhateverItsStatus) {
    // Lines without exactly one tab, with invalid UTF-8, or holding only a carriage return are
    // malformed; the carriage return before the first line feed is dropped, since that line is
    // valued.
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
    // Status 0 even though most lines fail: the problem of each line is in the output, not in the
    // exit status.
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
    // Here "-" names standard input; in JSON, the values a line lacks are null rather than empty
    // fields.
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
    // 3 << 20 gives 3,145,728 bytes per name.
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
    // O_CLOEXEC keeps the test's own pipe ends out of the child; a stray copy of the write end
    // there would keep its input from ever reaching end of file.
    ASSERT_EQ(pipe2(to_cli, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(from_cli, O_CLOEXEC), 0);
    const pid_t child =
        start_cli({.arguments = {"--batch"}}, to_cli[0], from_cli[1], STDERR_FILENO);
    // The parent closes the child's ends so that closing to_cli[1] later gives the child end of
    // file.
    close(to_cli[0]);
    close(from_cli[1]);

    ASSERT_EQ(write(to_cli[1], "ana\tmarko\n", 10), 10);
    pollfd answer{.fd = from_cli[0], .events = POLLIN, .revents = 0};
    // The answer must come while the input is still open, so the child writes each answer out
    // before it reads on.
    EXPECT_EQ(poll(&answer, 1, 60'000), 1);
    char text[256] = {};
    EXPECT_GT(read(from_cli[0], text, sizeof text - 1), 0);
    EXPECT_TRUE(std::string_view(text).starts_with("1\tok\t3\t6\t")) << text;

    // Closing the input ends the batch, after which the child must exit with status 0.
    close(to_cli[1]);
    EXPECT_EQ(wait_for_cli(child), 0);
    close(from_cli[0]);
}

// Only the first line's byte-order mark marks the encoding; after it, U+FEFF is a character.
TEST(Batch, SkipsOneByteOrderMarkThenCountsTheCharacter) {
    // The first line begins with two U+FEFF: one is skipped as the byte-order mark, and the other
    // gives 9 like the second line's single one; U+FEFF and 25 letters are 26 characters, so too
    // long.
    const CliRun run = run_cli({.arguments = {"--batch"},
                                .input = kNoBreak + kNoBreak + "\tana\n" + kNoBreak + "\tana\n" +
                                         kNoBreak + k25 + "\tana\n"});
    EXPECT_EQ(run.out, "1\tok\t9\t3\tThis is a very good combination. Number 3 and 9 can function "
                       "together very well. \n"
                       "2\tok\t9\t3\tThis is a very good combination. Number 3 and 9 can function "
                       "together very well. \n"
                       "3\ttoo-long\t\t\t\n");
}

// Another program may have set a shared pipe non-blocking: heartsum-cli then waits until the
// pipe is ready instead of failing. Both ends are tried, each with more than a pipe holds.
class NonBlockingPipe : public ::testing::Test {
protected:
    static constexpr int kLines = 20'000; // about 1.5 MB out, 200 kB in

    NonBlockingPipe() {
        for (int i = 0; i < kLines; ++i) {
            input += i % 2 == 0 ? "ana\tmarko\n" : "zoe\tzoe\n";
        }
    }

    static void make_non_blocking(int fd) {
        // F_SETFL changes the shared open file description, so the child's inherited end becomes
        // non-blocking too.
        ASSERT_EQ(fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK), 0);
    }

    // Reads to end of file; on EAGAIN it blocks in poll rather than spinning.
    static std::string read_all(int fd) {
        std::string text;
        char block[65536];
        for (ssize_t got; (got = read(fd, block, sizeof block)) != 0;) {
            if (got > 0) {
                text.append(block, static_cast<std::size_t>(got));
            } else if (errno == EAGAIN) {
                pollfd ready{.fd = fd, .events = POLLIN, .revents = 0};
                poll(&ready, 1, -1);
            } else {
                ADD_FAILURE() << "read: " << errno;
                break;
            }
        }
        return text;
    }

    // Loops because write may take fewer bytes than asked.
    static void write_all(int fd, std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t written = write(fd, bytes.data(), bytes.size());
            ASSERT_GT(written, 0);
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
    }

    void expect_every_line_answered(const std::string& out) const {
        // One output line per input line: 20000 line feeds.
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), kLines);
        EXPECT_TRUE(out.starts_with("1\tok\t3\t6\t")) << out.substr(0, 80);
        // The number 20000 appearing shows that no line at the end was lost.
        EXPECT_NE(out.find("\n20000\tok\t5\t5\t"), std::string::npos);
    }

    std::string input;
};

TEST_F(NonBlockingPipe, OnTheOutput) {
    // The pairs come from a temporary file, so only the output pipe is non-blocking.
    char path[] = "/tmp/heartsum-cli-test-XXXXXX";
    const int file = mkstemp(path);
    ASSERT_GE(file, 0);
    write_all(file, input);
    close(file);
    int pipe_ends[2];
    ASSERT_EQ(pipe2(pipe_ends, O_CLOEXEC), 0);
    // Set before the child starts; about 1.5 MB of output overflows the pipe, so the child's
    // writes meet EAGAIN until the parent reads.
    make_non_blocking(pipe_ends[1]);
    // Standard input is /dev/null, so the named file is the only source of pairs.
    const int no_input = open("/dev/null", O_RDONLY | O_CLOEXEC);
    const pid_t child =
        start_cli({.arguments = {"--batch", path}}, no_input, pipe_ends[1], STDERR_FILENO);
    // The parent drops its copy of the write end so that read_all sees end of file once the child
    // exits.
    close(pipe_ends[1]);
    close(no_input);
    const std::string out = read_all(pipe_ends[0]);
    close(pipe_ends[0]);
    unlink(path);
    EXPECT_EQ(wait_for_cli(child), 0);
    expect_every_line_answered(out);
}

// A line at a time, each sent only once the one before is answered: heartsum-cli then finds the
// pipe empty, time after time, and must wait rather than fail. The wait for an answer has a
// limit only so that a fault cannot hang the suite.
TEST_F(NonBlockingPipe, OnTheInput) {
    int to_cli[2];
    int from_cli[2];
    ASSERT_EQ(pipe2(to_cli, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(from_cli, O_CLOEXEC), 0);
    // Only the child's read end is non-blocking; one line per round means its reads keep finding
    // the pipe empty.
    make_non_blocking(to_cli[0]);
    // Should heartsum-cli end early, the writes below fail instead of ending the tests.
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    const pid_t child =
        start_cli({.arguments = {"--batch"}}, to_cli[0], from_cli[1], STDERR_FILENO);
    close(to_cli[0]);
    close(from_cli[1]);
    constexpr int kRounds = 20;
    int answered = 0;
    // Stops at the first round whose write, wait or read failed, which leaves answered below
    // kRounds.
    for (int round = 0; round < kRounds && answered == round; ++round) {
        if (write(to_cli[1], "ana\tmarko\n", 10) != 10) {
            break;
        }
        pollfd answer{.fd = from_cli[0], .events = POLLIN, .revents = 0};
        char text[256];
        if (poll(&answer, 1, 60'000) != 1 || read(from_cli[0], text, sizeof text) <= 0) {
            break;
        }
        ++answered;
    }
    close(to_cli[1]);
    // The previous SIGPIPE handling comes back only after the last write to the child.
    std::signal(SIGPIPE, previous);
    EXPECT_EQ(answered, kRounds);
    // Once its input ends the child writes nothing more and closes its output.
    EXPECT_EQ(read_all(from_cli[0]), "");
    close(from_cli[0]);
    EXPECT_EQ(wait_for_cli(child), 0);
}

TEST(Batch, ReadsANamedFile) {
    char path[] = "/tmp/heartsum-cli-test-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, "ana\tmarko\n", 10), 10);
    close(fd);
    // The named file wins over standard input: the answer is for ana and marko, not zoe and zoe.
    const CliRun run = run_cli({.arguments = {"--batch", path}, .input = "zoe\tzoe\n"});
    unlink(path);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with("1\tok\t3\t6\t")) << run.out;
}

// One way the output can be the input: opened to append or to overwrite, with the file given by
// name or as standard input.
struct OwnOutputCase {
    const char* what;
    int output_flags;
    bool named; // the file named on the command line, or given as standard input
};

void PrintTo(const OwnOutputCase& c, std::ostream* out) {
    *out << c.what;
}

class OwnOutput : public ::testing::TestWithParam<OwnOutputCase> {};

// Results written into the file being read would come back as input, without end, or overwrite
// pairs not yet read: refused before the first line, the file left as it was.
TEST_P(OwnOutput, IsRefusedWithStatusFive) {
    char path[] = "/tmp/heartsum-cli-test-XXXXXX";
    const int file = mkstemp(path);
    ASSERT_GE(file, 0);
    const std::string pairs = "ana\tmarko\nzoe\tmary\n";
    ASSERT_EQ(write(file, pairs.data(), pairs.size()), static_cast<ssize_t>(pairs.size()));
    close(file);
    // When named, standard input is /dev/null and the file comes by path; otherwise the file
    // itself is standard input.
    const int input = open(GetParam().named ? "/dev/null" : path, O_RDONLY | O_CLOEXEC);
    // O_WRONLY without O_TRUNC leaves the pairs in place, so any write would overwrite them.
    const int output = open(path, GetParam().output_flags | O_CLOEXEC);
    int errors[2];
    ASSERT_EQ(pipe2(errors, O_CLOEXEC), 0);
    const pid_t child =
        start_cli({.arguments = GetParam().named ? std::vector<std::string>{"--batch", path}
                                                 : std::vector<std::string>{"--batch"}},
                  input, output, errors[1]);
    close(errors[1]);
    close(input);
    close(output);
    EXPECT_EQ(wait_for_cli(child), 5);
    char text[512] = {};
    EXPECT_GT(read(errors[0], text, sizeof text - 1), 0);
    close(errors[0]);
    // The message names the path that was given, or standard input when the file came that way.
    EXPECT_EQ(std::string(text),
              "heartsum-cli: " + std::string(GetParam().named ? path : "standard input") +
                  ": the input file is the output file\n");
    std::ifstream written(path, std::ios::binary);
    // The file must be byte for byte as written: nothing appended and nothing overwritten.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), pairs);
    unlink(path);
}

INSTANTIATE_TEST_SUITE_P(SameFile, OwnOutput,
                         ::testing::Values(OwnOutputCase{"appended", O_WRONLY | O_APPEND, true},
                                           OwnOutputCase{"over_the_pairs", O_WRONLY, true},
                                           OwnOutputCase{"appended_to_standard_input",
                                                         O_WRONLY | O_APPEND, false}),
                         [](const ::testing::TestParamInfo<OwnOutputCase>& case_info) {
                             // Each what string is already a valid test name.
                             return std::string(case_info.param.what);
                         });

// Where standard output goes: the run's capture, a pipe with no reader, or /dev/full, where every
// write fails with no space left.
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
    // Any write to this pipe now fails with a broken pipe.
    close(pipe_ends[0]); // a reader that has gone away
    const int full_disk = open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full_disk, 0);
    const int output_fd = GetParam().sink == Sink::ClosedPipe ? pipe_ends[1]
                          : GetParam().sink == Sink::FullDisk ? full_disk
                                                              : -1;
    const CliRun run = run_cli({.arguments = GetParam().arguments,
                                .input = "ana\tmarko\nzoe\tmary\n",
                                .output_fd = output_fd});
    // The expected Broken pipe message shows that the child reports the failed write and exits 5,
    // rather than ending by signal.
    close(pipe_ends[1]);
    close(full_disk);
    EXPECT_EQ(run.status, 5);
    EXPECT_EQ(run.err, GetParam().err);
}

// Opening, reading and writing failures all exit with 5; a directory given as the batch file opens
// but cannot be read.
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
        // Blanks become underscores, since test names may not hold spaces.
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

} // namespace
