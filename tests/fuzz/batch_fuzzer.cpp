// libFuzzer target for heartsum-cli's batch: every input is run as a batch twice, tab-separated and
// as JSON Lines, and every line is checked three ways: the two outputs say the same, and each line
// gets what heartsum-cli gives the same two names on its command line. Any difference aborts.
#include "app/cli/batch.h"
#include "app/cli/single_pair.h"
#include "app/cli/utf8.h"
#include "core/verdicts.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

// Small, so that lines longer than the buffer come up; still longer than two names that fit in
// a box and a tab (at most 151 bytes), so that a line too long to hold is too long on the
// command line too.
constexpr std::size_t kBufferSize = 256;

void require(bool holds, std::string_view what, std::string_view line) {
    if (!holds) {
        std::fprintf(stderr, "batch fuzzer: %.*s, at: %.*s\n", static_cast<int>(what.size()),
                     what.data(), static_cast<int>(line.size()), line.data());
        std::abort();
    }
}

int memory_file(std::string_view bytes) {
    const int fd = memfd_create("heartsum-fuzz", MFD_CLOEXEC);
    require(fd >= 0, "memfd_create failed", {});
    for (std::string_view rest = bytes; !rest.empty();) {
        const ssize_t written = write(fd, rest.data(), rest.size());
        require(written > 0, "write failed", {});
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    lseek(fd, 0, SEEK_SET);
    return fd;
}

std::string contents(int fd) {
    std::string text;
    lseek(fd, 0, SEEK_SET);
    char block[65536];
    for (ssize_t got; (got = read(fd, block, sizeof block)) > 0;) {
        text.append(block, static_cast<std::size_t>(got));
    }
    return text;
}

std::string run_batch_on(std::string_view input, cli::BatchFormat format, cli::LineJudge& judge) {
    const int in = memory_file(input);
    const int out = memory_file({});
    const auto failure = cli::run_batch(in, out, format, judge, kBufferSize);
    require(!failure, "the batch failed", {});
    std::string text = contents(out);
    close(in);
    close(out);
    return text;
}

// The pieces between separators; a separator at the very end opens no further piece.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::size_t at = text.find(separator);
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at == std::string_view::npos ? text.size() : at + 1);
    }
    return pieces;
}

// Every field between tabs, empty ones at the end included.
std::vector<std::string_view> fields_of(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t at; (at = line.find('\t')) != std::string_view::npos;) {
        fields.push_back(line.substr(0, at));
        line.remove_prefix(at + 1);
    }
    fields.push_back(line);
    return fields;
}

// The input's lines as the batch reads them: a byte-order mark at the very start belongs to no
// line (so a mark alone gives none), and a carriage return before a line feed, wherever it
// stands, is no part of its line.
std::vector<std::string_view> input_lines(std::string_view input) {
    if (input.starts_with("\xEF\xBB\xBF")) {
        input.remove_prefix(3);
    }
    std::vector<std::string_view> lines = split(input, '\n');
    for (std::string_view& line : lines) {
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
    }
    return lines;
}

std::string expected_json(const std::vector<std::string_view>& fields) {
    std::string json =
        "{\"line\":" + std::string(fields[0]) + ",\"status\":\"" + std::string(fields[1]) + "\"";
    if (fields[1] == "ok") {
        // The verdicts hold no character that JSON escapes.
        json += ",\"first\":" + std::string(fields[2]) + ",\"second\":" + std::string(fields[3]) +
                ",\"verdict\":\"" + std::string(fields[4]) + "\"";
    } else {
        json += ",\"first\":null,\"second\":null,\"verdict\":null";
    }
    return json + "}";
}

// What the command line says for the names of a well-formed line.
void check_against_single_pair(std::string_view line, const std::vector<std::string_view>& fields,
                               cli::PairEvaluator& evaluator) {
    const std::size_t tab = line.find('\t');
    const cli::SingleOutcome single =
        cli::run_single(line.substr(0, tab), line.substr(tab + 1), evaluator);
    const std::string_view status = fields[1];
    switch (single.exit_status) {
    case cli::Status::Done:
        require(status == "ok", "the command line gives a report", line);
        require(single.out == "Heartsums are: " + std::string(fields[2]) + " and " +
                                  std::string(fields[3]) + "\n\n" + std::string(fields[4]) + "\n",
                "the report differs", line);
        return;
    case cli::Status::Missing:
        require(status == "missing", "the command line finds a name missing", line);
        return;
    case cli::Status::Rejected:
        require(status == "rejected", "the command line rejects a name", line);
        return;
    case cli::Status::TooLong:
        require(status == "too-long", "the command line finds a name too long", line);
        return;
    default:
        require(false, "unexpected exit status of the command line", line);
    }
}

void check_line(std::size_t number, std::string_view line, std::string_view tabs,
                std::string_view json, cli::PairEvaluator& evaluator) {
    const std::vector<std::string_view> fields = fields_of(tabs);
    require(fields.size() == 5, "a tab-separated line without five fields", tabs);
    require(fields[0] == std::to_string(number), "line numbers out of order", tabs);
    require(json == expected_json(fields), "JSON differs from the tab-separated line", json);
    const bool well_formed =
        std::count(line.begin(), line.end(), '\t') == 1 && cli::is_valid_utf8(line);
    require(well_formed == (fields[1] != "malformed"), "malformed or not", line);
    if (well_formed) {
        check_against_single_pair(line, fields, evaluator);
    }
    if (fields[1] == "ok") {
        require(fields[2].size() == 1 && fields[3].size() == 1, "a number of two digits", tabs);
        const auto first = static_cast<std::int16_t>(fields[2][0] - '0');
        const auto second = static_cast<std::int16_t>(fields[3][0] - '0');
        require(fields[4] == core::verdict_for(first, second).value_or("none"),
                "numbers and verdict do not belong together", tabs);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Made once, so that what they remember between lines and runs is fuzzed too.
    static cli::LineJudge batch_judge;
    static cli::PairEvaluator single_evaluator;
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    const std::string tabs = run_batch_on(input, cli::BatchFormat::Tabs, batch_judge);
    const std::string json = run_batch_on(input, cli::BatchFormat::JsonLines, batch_judge);
    require(tabs.empty() || tabs.ends_with('\n'), "the output ends inside a line", {});
    require(json.empty() || json.ends_with('\n'), "the JSON ends inside a line", {});

    const std::vector<std::string_view> lines = input_lines(input);
    const std::vector<std::string_view> tab_lines = split(tabs, '\n');
    const std::vector<std::string_view> json_lines = split(json, '\n');
    require(tab_lines.size() == lines.size(), "not one output line for every input line", {});
    require(json_lines.size() == lines.size(), "not one JSON line for every input line", {});
    for (std::size_t i = 0; i < lines.size(); ++i) {
        check_line(i + 1, lines[i], tab_lines[i], json_lines[i], single_evaluator);
    }
    return 0;
}
