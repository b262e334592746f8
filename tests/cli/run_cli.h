#pragma once

#include <string>
#include <string_view>
#include <vector>

struct CliRun {
    int status = -1; // the exit status, or 128 plus the signal that ended the program
    std::string out{};
    std::string err{};
};

struct CliCall {
    std::vector<std::string> arguments{};
    std::string input{};            // standard input
    std::string locale = "C.UTF-8"; // LC_ALL
    int output_fd = -1;             // standard output; a captured file when -1
};

// Runs the real heartsum-cli, with SIGPIPE at its default as a shell leaves it.
CliRun run_cli(const CliCall& call);
