/*
 * Turns one command-line pair into exit status and texts. The bytes are checked as UTF-8, then the
 * pair goes through the evaluator. Each PairStatus is then mapped to either the report on standard
 * output or a warning line and its exit status on standard error.
 */
#include "app/cli/single_pair.h"

#include "app/cli/utf8.h"
#include "core/go_action.h"
#include "core/verdicts.h"

namespace cli {
namespace {

// Each CR LF becomes a lone LF, a CR not followed by LF stays, and one LF is added at the end. For
// example, "A\r\nB" becomes "A\nB\n".
std::string with_line_feeds(std::string report) {
    std::string text;
    text.reserve(report.size() + 1);
    for (std::size_t i = 0; i < report.size(); ++i) {
        if (report[i] == '\r' && i + 1 < report.size() && report[i + 1] == '\n') {
            continue;
        }
        text.push_back(report[i]);
    }
    text.push_back('\n');
    return text;
}

std::string line(std::string_view text) {
    return std::string(text) + '\n';
}

} // namespace

SingleOutcome run_single(std::string_view first, std::string_view second,
                         PairEvaluator& evaluator) {
    // The evaluator requires valid UTF-8, so invalid bytes stop here with the usage status.
    if (!is_valid_utf8(first) || !is_valid_utf8(second)) {
        return {.exit_status = Status::Usage,
                .err = "heartsum-cli: the names must be UTF-8 text\n"};
    }
    const PairResult result = evaluator.evaluate(first, second);
    switch (result.status) {
    case PairStatus::Ok:
        return {.out = with_line_feeds(core::compose_report(result.first, result.second).value())};
    case PairStatus::Missing:
        return {.exit_status = Status::Missing, .err = line(core::kMissingNamesWarning)};
    case PairStatus::Rejected:
        return {.exit_status = Status::Rejected, .err = line(core::kForbiddenCharacterWarning)};
    case PairStatus::TooLong:
    // Malformed falls through with TooLong and gets the length message and status.
    case PairStatus::Malformed: // only batch lines are malformed
        break;
    }
    return {.exit_status = Status::TooLong,
            .err = "heartsum-cli: a name can have at most " + std::to_string(core::kNameMaxLength) +
                   " characters\n"};
}

} // namespace cli
