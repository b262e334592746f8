#pragma once

#include "app/cli/ascii_lines.h"
#include "app/cli/line_reader.h"
#include "app/cli/pair_evaluator.h"

#include <cstddef>
#include <optional>

namespace cli {

enum class BatchFormat { Tabs, JsonLines };

struct BatchFailure {
    enum class Side { Input, Output } side;
    int error; // the system's error number
};

// One batch line the general way, whatever it holds: its shape first (malformed, then too long
// to hold), then its two names.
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

inline constexpr std::size_t kBatchBufferSize = std::size_t{1} << 18;

// Reads pairs of names, one pair a line with a tab between the names, and writes one result
// line for every input line, in order. Stops at the first failed read or write. A smaller
// buffer changes nothing but the lines too long to hold, and is there to try those.
std::optional<BatchFailure> run_batch(int input_fd, int output_fd, BatchFormat format,
                                      LineJudge& judge, std::size_t buffer_size = kBatchBufferSize);

} // namespace cli
