#include "app/cli/batch.h"

#include "app/cli/line_reader.h"
#include "app/cli/output.h"

#include <cstdint>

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

void append_json_string(Output& out, std::string_view text) {
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    out.append('"');
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (character == '"' || character == '\\') {
            out.append('\\');
            out.append(character);
        } else if (byte < 0x20) {
            out.append("\\u00");
            out.append(kHexDigits[byte >> 4]);
            out.append(kHexDigits[byte & 0xF]);
        } else {
            out.append(character);
        }
    }
    out.append('"');
}

void write_json(Output& out, std::uint64_t number, const PairResult& result) {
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
        append_json_string(out, result.verdict);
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
    const int read_error = reader.for_each_line([&](const Line& line) {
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
    });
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
