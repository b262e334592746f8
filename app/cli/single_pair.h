#pragma once

#include "app/cli/pair_evaluator.h"
#include "app/cli/program.h"

#include <string>
#include <string_view>

namespace cli {

struct SingleOutcome {
    int exit_status = Status::Done;
    std::string out{}; // for standard output
    std::string err{}; // for standard error
};

// One pair of names given on the command line: the report as the window shows it, with line
// feeds for its line breaks, or the window's warning.
SingleOutcome run_single(std::string_view first, std::string_view second, PairEvaluator& evaluator);

} // namespace cli
