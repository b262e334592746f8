#pragma once

#include "app/cli/ascii_lines.h"
#include "app/cli/line_reader.h"
#include "app/cli/pair_evaluator.h"

#include <optional>

namespace cli {

// One batch line the general way, whatever it holds: its shape first (malformed, then too long
// to hold), then its two names (core::evaluate_pair: a missing name before a forbidden
// character). AsciiLines::judge keeps the same order in one pass: change the two together; a
// test holds them to the same results on every byte.
PairResult evaluate_line(const Line& line, PairEvaluator& evaluator);

// The results of batch lines: plain ASCII ones in one pass, any other the general way. Both
// follow the user's locale as it was when this was made.
class LineJudge {
public:
    PairResult judge(const Line& line) {
        if (line.held) {
            if (const std::optional<PairResult> result = ascii_.judge(line.text)) {
                return *result;
            }
        }
        return evaluate_line(line, general_);
    }

private:
    AsciiLines ascii_;
    PairEvaluator general_;
};

} // namespace cli
