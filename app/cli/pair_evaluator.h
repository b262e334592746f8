#pragma once

#include "app/cli/name_codes.h"
#include "core/name_pair.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace cli {

// Malformed is for a batch line that holds no pair of names to evaluate.
enum class PairStatus { Ok, Missing, Rejected, TooLong, Malformed };

struct PairResult {
    PairStatus status = PairStatus::Ok;
    std::int16_t first = 0;  // the name numbers, 1 to 9, when the status is Ok
    std::int16_t second = 0; // the same
};

// A GO in the window, without the window: two names in, their numbers and verdict out.
// Names are valid UTF-8 and upper-cased by the user's locale as it was when the evaluator was
// made.
class PairEvaluator {
public:
    PairResult evaluate(std::string_view first, std::string_view second);

private:
    // False when the name is longer than a name box takes.
    bool encode(std::string_view utf8, std::vector<std::int16_t>& codes);

    Utf8NameCodes coder_;
    std::vector<std::int16_t> first_;
    std::vector<std::int16_t> second_;
};

} // namespace cli
