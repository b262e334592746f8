// heartsum-cli: the window's calculation for terminals, scripts and batches.
#include "app/cli/program.h"

#include <csignal>
#include <span>
#include <unistd.h>

int main(int argc, char* argv[]) {
    // A closed output pipe is a write error with a message, not a silent death by signal.
    std::signal(SIGPIPE, SIG_IGN);
    const std::span<const char* const> arguments(argv + 1, static_cast<std::size_t>(argc - 1));
    return cli::run_program(arguments, STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO);
}
