#pragma once

#include "app/cli/pair_evaluator.h"

#include <string>
#include <string_view>

namespace cli {

// The program's exit statuses.
namespace ExitStatus {
inline constexpr int Done = 0;
inline constexpr int Usage = 1;
inline constexpr int Missing = 2;
inline constexpr int Rejected = 3;
inline constexpr int TooLong = 4;
inline constexpr int InputOutput = 5;
} // namespace ExitStatus

struct SingleOutcome {
    int exit_status = ExitStatus::Done;
    std::string out{}; // for standard output
    std::string err{}; // for standard error
};

// One pair of names given on the command line: the report as the window shows it, with line
// feeds for its line breaks, or the window's warning.
SingleOutcome run_single(std::string_view first, std::string_view second, PairEvaluator& evaluator);

} // namespace cli
