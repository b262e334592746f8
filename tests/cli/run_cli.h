#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

struct CliRun {
    int status = -1; // the exit status, or 128 plus the signal that ended the program
    std::string out{};
    std::string err{};
};

struct CliCall {
    std::vector<std::string> arguments{};
    std::string input{};                   // standard input
    std::string locale = "C.UTF-8";        // LC_ALL
    std::optional<std::string> language{}; // LANGUAGE; unset when absent
    int output_fd = -1;                    // standard output; a captured file when -1
};

// Runs the real heartsum-cli to its end, with SIGPIPE at its default as a shell leaves it.
CliRun run_cli(const CliCall& call);

// The same in steps, on descriptors of the caller's (call.input and call.output_fd unused).
pid_t start_cli(const CliCall& call, int input_fd, int output_fd, int error_fd);
int wait_for_cli(pid_t child); // the exit status, or 128 plus the signal
