#pragma once

#include <span>

namespace cli {

// The program's exit statuses.
namespace Status {
inline constexpr int Done = 0;
inline constexpr int Usage = 1;
inline constexpr int Missing = 2;
inline constexpr int Rejected = 3;
inline constexpr int TooLong = 4;
inline constexpr int InputOutput = 5;
} // namespace Status

// The whole program on the given file descriptors; returns its exit status.
int run_program(std::span<const char* const> arguments, int input_fd, int output_fd, int error_fd);

} // namespace cli
