#pragma once

#include <span>
#include <string>
#include <string_view>

namespace cli {

enum class BatchFormat { Tabs, JsonLines };

struct Command {
    enum class Action { Pair, Batch, Help, Version, Usage };

    Action action = Action::Usage;
    std::string_view first{};               // Pair
    std::string_view second{};              // Pair
    std::string_view file{};                // Batch: "-" for standard input
    BatchFormat format = BatchFormat::Tabs; // Batch
    std::string problem{};                  // Usage: what is wrong
};

// The arguments after the program's name, read in order: --help, --version or an unknown option
// decides at once; after "--" every argument is a name or a file.
Command parse_command_line(std::span<const char* const> arguments);

extern const std::string_view kUsageText;
extern const std::string_view kHelpText;

} // namespace cli
