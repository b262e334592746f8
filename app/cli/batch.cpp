#include "app/cli/batch.h"

#include "app/cli/line_reader.h"
#include "app/cli/output.h"
#include "core/verdicts.h"

#include <array>
#include <cstdint>
#include <string>

namespace cli {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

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

PairResult evaluate_line(const Line& line, PairEvaluator& evaluator) {
    if (!line.shape.well_formed()) {
        return {.status = PairStatus::Malformed};
    }
    if (!line.held) {
        return {.status = PairStatus::TooLong};
    }
    const std::size_t tab = line.text.find('\t');
    return evaluator.evaluate(line.text.substr(0, tab), line.text.substr(tab + 1));
}

void write_tabs(Output& out, std::uint64_t number, const PairResult& result) {
    out.append_number(number);
    out.append('\t');
    out.append(status_text(result.status));
    out.append('\t');
    if (result.status == PairStatus::Ok) {
        out.append_number(static_cast<std::uint64_t>(result.first));
        out.append('\t');
        out.append_number(static_cast<std::uint64_t>(result.second));
        out.append('\t');
        out.append(result.verdict);
    } else {
        out.append("\t\t");
    }
    out.append('\n');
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

// Every verdict as a JSON string, made once rather than on every line.
class JsonVerdicts {
public:
    JsonVerdicts() {
        for (std::int16_t first = 1; first <= 9; ++first) {
            for (std::int16_t second = 1; second <= 9; ++second) {
                texts_[index(first, second)] =
                    json_string(core::verdict_for(first, second).value());
            }
        }
    }
    std::string_view operator()(std::int16_t first, std::int16_t second) const {
        return texts_[index(first, second)];
    }

private:
    static std::size_t index(std::int16_t first, std::int16_t second) {
        return static_cast<std::size_t>(first - 1) * 9 + static_cast<std::size_t>(second - 1);
    }
    std::array<std::string, 81> texts_;
};

void write_json(Output& out, std::uint64_t number, const PairResult& result) {
    static const JsonVerdicts json_verdicts;
    out.append("{\"line\":");
    out.append_number(number);
    out.append(",\"status\":\"");
    out.append(status_text(result.status));
    if (result.status == PairStatus::Ok) {
        out.append("\",\"first\":");
        out.append_number(static_cast<std::uint64_t>(result.first));
        out.append(",\"second\":");
        out.append_number(static_cast<std::uint64_t>(result.second));
        out.append(",\"verdict\":");
        out.append(json_verdicts(result.first, result.second));
        out.append("}\n");
    } else {
        out.append("\",\"first\":null,\"second\":null,\"verdict\":null}\n");
    }
}

} // namespace

std::optional<BatchFailure> run_batch(int input_fd, int output_fd, BatchFormat format,
                                      PairEvaluator& evaluator) {
    LineReader reader(input_fd);
    Output out(output_fd);
    std::uint64_t number = 0;
    const auto on_line = [&](const Line& line) {
        ++number;
        Line named = line;
        if (number == 1 && named.text.starts_with(kByteOrderMark)) {
            named.text.remove_prefix(kByteOrderMark.size());
        }
        const PairResult result = evaluate_line(named, evaluator);
        if (format == BatchFormat::JsonLines) {
            write_json(out, number, result);
        } else {
            write_tabs(out, number, result);
        }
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
