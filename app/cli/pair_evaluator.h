#pragma once

#include "core/name_pair.h"
#include "platform/text.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace cli {

// Malformed is for a batch line that holds no pair of names to evaluate.
enum class PairStatus { Ok, Missing, Rejected, TooLong, Malformed };

struct PairResult {
    PairStatus status = PairStatus::Ok;
    std::int16_t first = 0;     // the name numbers, 1 to 9, when the status is Ok
    std::int16_t second = 0;    // the same
    std::string_view verdict{}; // the verdict for the pair when the status is Ok
};

// The codes of one name as the window values it; on the stack for an ASCII name.
class EncodedName {
public:
    // False when the name is longer than a name box takes.
    bool encode(std::string_view utf8, const platform::AsciiNameCodes& table);
    std::span<const std::int16_t> codes() const { return codes_; }

private:
    std::array<std::int16_t, core::kNameMaxLength> ascii_{};
    std::vector<std::int16_t> general_;
    std::span<const std::int16_t> codes_;
};

// A GO in the window, without the window: two names in, their numbers and verdict out.
// Names are UTF-8 and upper-cased by the user's locale as it was when the evaluator was made.
class PairEvaluator {
public:
    PairResult evaluate(std::string_view first, std::string_view second);

private:
    platform::AsciiNameCodes table_;
    EncodedName first_;
    EncodedName second_;
};

} // namespace cli
