/*
 * Judges one batch line the general way, its shape before its names.
 */
#include "app/cli/line_judge.h"

namespace cli {

PairResult evaluate_line(const Line& line, PairEvaluator& evaluator) {
    if (!line.shape().well_formed()) {
        return {.status = PairStatus::Malformed};
    }
    if (!line.held) {
        return {.status = PairStatus::TooLong};
    }
    // A well-formed line holds exactly one tab, so find never gives npos here.
    const std::size_t tab = line.text.find('\t');
    return evaluator.evaluate(line.text.substr(0, tab), line.text.substr(tab + 1));
}

} // namespace cli
