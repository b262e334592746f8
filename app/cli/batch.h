#pragma once

#include "app/cli/line_reader.h"
#include "app/cli/pair_evaluator.h"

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

// Reads pairs of names, one pair a line with a tab between the names, and writes one result
// line for every input line, in order. Stops at the first failed read or write.
std::optional<BatchFailure> run_batch(int input_fd, int output_fd, BatchFormat format,
                                      PairEvaluator& evaluator);

} // namespace cli
