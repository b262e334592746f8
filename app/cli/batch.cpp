#include "app/cli/batch.h"

#include "app/cli/output.h"
#include "core/verdicts.h"

#include <array>
#include <cstdint>
#include <string>

namespace cli {
namespace {

std::string_view status_text(PairStatus status) {
    switch (status) {
    case PairStatus::Ok:
        return "ok";
    case PairStatus::Missing:
        return "missing";
    case PairStatus::Rejected:
        return "rejected";
    case PairStatus::TooLong:
        return "too-long";
    case PairStatus::Malformed:
        return "malformed";
    }
    return {};
}

// What follows the line number on a tab-separated line. Appended piece by piece: GCC 12 at -O3
// misreads "\t" + std::string as an overlapping copy (-Wrestrict).
std::string tabs_ending(const PairResult& result) {
    std::string text(1, '\t');
    text.append(status_text(result.status)).append(1, '\t');
    if (result.status == PairStatus::Ok) {
        text += std::to_string(result.first) + "\t" + std::to_string(result.second) + "\t";
        text += core::verdict_for(result.first, result.second).value();
    } else {
        text += "\t\t";
    }
    return text + "\n";
}

std::string json_string(std::string_view text) {
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    std::string json = "\"";
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (character == '"' || character == '\\') {
            json += '\\';
            json += character;
        } else if (byte < 0x20) {
            json += "\\u00";
            json += kHexDigits[byte >> 4];
            json += kHexDigits[byte & 0xF];
        } else {
            json += character;
        }
    }
    return json + '"';
}

// What follows the line number in a JSON object.
std::string json_ending(const PairResult& result) {
    std::string text = ",\"status\":\"" + std::string(status_text(result.status)) + "\"";
    if (result.status == PairStatus::Ok) {
        text += ",\"first\":" + std::to_string(result.first) +
                ",\"second\":" + std::to_string(result.second) + ",\"verdict\":" +
                json_string(core::verdict_for(result.first, result.second).value());
    } else {
        text += ",\"first\":null,\"second\":null,\"verdict\":null";
    }
    return text + "}\n";
}

// Every line written is a prefix, the line number and one of 85 endings: one for each pair of
// name numbers and one for each other status. All of them are made once, before the first line.
class LineForms {
public:
    explicit LineForms(BatchFormat format)
        : prefix_(format == BatchFormat::JsonLines ? "{\"line\":" : "") {
        const auto ending = format == BatchFormat::JsonLines ? json_ending : tabs_ending;
        for (std::int16_t first = 1; first <= 9; ++first) {
            for (std::int16_t second = 1; second <= 9; ++second) {
                endings_[pair_index(first, second)] =
                    ending({.status = PairStatus::Ok, .first = first, .second = second});
            }
        }
        for (const PairStatus status : {PairStatus::Missing, PairStatus::Rejected,
                                        PairStatus::TooLong, PairStatus::Malformed}) {
            endings_[status_index(status)] = ending({.status = status});
        }
    }

    std::string_view prefix() const { return prefix_; }
    std::string_view ending(const PairResult& result) const {
        return endings_[result.status == PairStatus::Ok ? pair_index(result.first, result.second)
                                                        : status_index(result.status)];
    }

private:
    static std::size_t pair_index(std::int16_t first, std::int16_t second) {
        return static_cast<std::size_t>(first - 1) * 9 + static_cast<std::size_t>(second - 1);
    }
    static std::size_t status_index(PairStatus status) {
        return 81 + static_cast<std::size_t>(status) -
               static_cast<std::size_t>(PairStatus::Missing);
    }

    std::string_view prefix_;
    std::array<std::string, 85> endings_;
};

// The line number as decimal text, counted up in place rather than formatted anew every line.
class LineNumber {
public:
    void increment() {
        std::size_t at = digits_.size();
        while (at > first_ && digits_[at - 1] == '9') {
            digits_[--at] = '0';
        }
        if (at == first_) {
            digits_[--first_] = '1';
        } else {
            ++digits_[at - 1];
        }
    }
    std::string_view text() const { return {digits_.data() + first_, digits_.size() - first_}; }

private:
    std::array<char, 24> digits_{}; // right-aligned; more than 64 bits of lines ever need
    std::size_t first_ = digits_.size();
};

} // namespace

std::optional<BatchFailure> run_batch(int input_fd, int output_fd, BatchFormat format,
                                      LineJudge& judge, std::size_t buffer_size) {
    LineReader reader(input_fd, buffer_size);
    Output out(output_fd, buffer_size);
    const LineForms forms(format);
    LineNumber number;
    const auto on_line = [&](const Line& line) {
        number.increment();
        out.append(forms.prefix());
        out.append(number.text());
        out.append(forms.ending(judge.judge(line)));
        out.flush();
        return !out.failed();
    };
    // Everything answered so far goes out before waiting for more input, so a program that
    // talks to heartsum-cli a line at a time gets each answer.
    const auto before_read = [&] {
        out.flush(true);
        return !out.failed();
    };
    const int read_error = reader.for_each_line(on_line, before_read);
    out.flush(true);
    if (out.failed()) {
        return BatchFailure{.side = BatchFailure::Side::Output, .error = out.error()};
    }
    if (read_error != 0) {
        return BatchFailure{.side = BatchFailure::Side::Input, .error = read_error};
    }
    return std::nullopt;
}

} // namespace cli
