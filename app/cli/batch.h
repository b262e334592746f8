#pragma once

#include "app/cli/command_line.h"
#include "app/cli/line_judge.h"

#include <cstddef>
#include <optional>

namespace cli {

struct BatchFailure {
    enum class Side { Input, Output } side;
    int error; // the system's error number
};

inline constexpr std::size_t kBatchBufferSize = std::size_t{1} << 18;

// Reads pairs of names, one pair a line with a tab between the names, and writes one result
// line for every input line, in order. Stops at the first failed read or write. A smaller
// buffer changes nothing but the lines too long to hold, and is there to try those.
std::optional<BatchFailure> run_batch(int input_fd, int output_fd, BatchFormat format,
                                      LineJudge& judge, std::size_t buffer_size = kBatchBufferSize);

} // namespace cli
