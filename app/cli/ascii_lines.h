#pragma once

#include "app/cli/pair_evaluator.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace cli {

// Batch lines in plain ASCII judged in one pass a name, over a byte table made once from the
// shared name pipeline: each byte's code from platform::AsciiNameCodes (upper case in the user's
// locale, then the code page), its acceptance and value from core, and each name number from
// core's reduction of the sum. A line it cannot judge that way (a byte beyond ASCII, or one whose
// upper case is not a single character) is left to PairEvaluator, the general way.
class AsciiLines {
public:
    AsciiLines();

    // The line's result, or nothing when the general way must judge it. `line` is the text
    // between line ends.
    std::optional<PairResult> judge(std::string_view line) const;

private:
    struct Scan {
        std::uint32_t sum = 0;   // of the letter values; forbidden bytes add 0
        std::uint32_t flags = 0; // of every byte, or-ed
        std::size_t length = 0;
    };
    Scan scan(const char* begin, const char* end) const;

    // A byte's letter value in the low 16 bits and its flags above them, so that one addition
    // and one or a byte gather both: the sum of a name within a box's length stays far below
    // the flags, and the flags are read from the or.
    std::array<std::uint32_t, 256> bytes_{};
    std::vector<std::int16_t> number_by_sum_; // every sum a name of a box's length can reach
};

} // namespace cli
