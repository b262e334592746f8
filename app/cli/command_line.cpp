/*
 * Turns the program's arguments into a Command and holds the usage and help texts printed for
 * them. parse_command_line reads the arguments once, in order, collecting operands and the --batch
 * and --json switches, and returns at once for --help, --version or an unknown option. Only after
 * the loop does it check the operands against the chosen mode. The operands are views into the
 * argument strings, so a Command lives no longer than those.
 */
#include "app/cli/command_line.h"

#include <vector>

namespace cli {

const std::string_view kUsageText = "Usage: heartsum-cli FIRST SECOND\n"
                                    "       heartsum-cli --batch [--json] [FILE|-]\n"
                                    "Try 'heartsum-cli --help' for more.\n";

const std::string_view kHelpText =
    "Usage: heartsum-cli FIRST SECOND\n"
    "       heartsum-cli --batch [--json] [FILE|-]\n"
    "\n"
    "Tells how well two people match in love by name numerology, as the Heartsum window\n"
    "does, where no window fits: a terminal, a script, a long list of couples.\n"
    "\n"
    "With two names, prints the report for the pair. With --batch, reads UTF-8 lines, one\n"
    "pair a line with a tab between the two names, from FILE or standard input, and writes\n"
    "one line for each: the line number, a status (ok, missing, rejected, too-long,\n"
    "malformed), the two name numbers and the verdict, separated by tabs.\n"
    "\n"
    "  --batch    read pairs of names from FILE, or from standard input without FILE or with -;\n"
    "             an empty FILE is a usage error\n"
    "  --json     with --batch, write JSON Lines with the fields line, status, first,\n"
    "             second and verdict\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "  --         end of options: what follows are names or a file; a script puts it\n"
    "             before names from elsewhere, which may begin with -\n"
    "\n"
    "Exit status: 0 done; 1 usage error, or a name that is not UTF-8; 2 a name is\n"
    "missing; 3 a name holds a character that is not allowed; 4 a name is longer than\n"
    "25 characters; 5 the input could not be read or the output not written. In a batch,\n"
    "every line has a status of its own and the exit status is 0 unless reading or\n"
    "writing failed.\n";

namespace {

// Every usage error goes through here, so only action and problem are set and the other fields
// keep their defaults.
Command usage(std::string problem) {
    return {.action = Command::Action::Usage, .problem = std::move(problem)};
}

} // namespace

Command parse_command_line(std::span<const char* const> arguments) {
    bool batch = false;
    bool json = false;
    bool options_ended = false;
    std::vector<std::string_view> operands;
    for (const char* const argument_text : arguments) {
        const std::string_view argument(argument_text);
        // A lone "-" is an operand, standard input, though it starts with '-'. After "--" every
        // argument is an operand, so ["--", "--help", "x"] is a pair whose first name is "--help".
        if (options_ended || argument == "-" || !argument.starts_with('-')) {
            operands.push_back(argument);
        } else if (argument == "--") {
            options_ended = true;
        } else if (argument == "--help") {
            // The first deciding argument wins: "--help --bogus" shows help, while "--bogus
            // --help" is a usage error.
            return {.action = Command::Action::Help};
        } else if (argument == "--version") {
            return {.action = Command::Action::Version};
        } else if (argument == "--batch") {
            batch = true;
        } else if (argument == "--json") {
            json = true;
        } else {
            return usage("unknown option " + std::string(argument));
        }
    }
    if (batch) {
        // With --batch the operands must be none or one: "--batch a b" is a usage error.
        if (operands.size() > 1) {
            return usage("--batch takes at most one file");
        }
        // An empty name is most likely an unset variable: reading standard input instead would
        // quietly score whatever happens to be there.
        if (!operands.empty() && operands.front().empty()) {
            return usage("--batch takes a file name that is not empty");
        }
        // Without an operand the batch reads "-", which later code takes as standard input.
        return {.action = Command::Action::Batch,
                .file = operands.empty() ? std::string_view("-") : operands.front(),
                .format = json ? BatchFormat::JsonLines : BatchFormat::Tabs};
    }
    // Checked only after --batch was ruled out, since --json is valid with it wherever it stands.
    if (json) {
        return usage("--json goes with --batch");
    }
    // Without --batch exactly two operands are needed: "a" alone is a usage error, while "--batch
    // a" reads the file a.
    if (operands.size() != 2) {
        return usage("give two names, or --batch");
    }
    return {.action = Command::Action::Pair, .first = operands[0], .second = operands[1]};
}

} // namespace cli
