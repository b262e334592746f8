#pragma once

#include <span>

namespace cli {

// The whole program on the given file descriptors; returns its exit status.
int run_program(std::span<const char* const> arguments, int input_fd, int output_fd, int error_fd);

} // namespace cli
