/*
 * Runs the command-line program on caller-given descriptors. parse_command_line picks one action.
 * Help, version and a single pair build their whole output and error text first, then hand it to
 * finish. A usage error goes only to standard error. A batch streams lines through run_batch, and
 * any read or write failure becomes a single line on standard error. Each text goes out through a
 * short-lived Output, so the first failed write yields an error number and the rest of that text
 * is dropped.
 */
#include "app/cli/program.h"

#include "app/cli/batch.h"
#include "app/cli/command_line.h"
#include "app/cli/descriptor_io.h"
#include "app/cli/output.h"
#include "app/cli/single_pair.h"
#include "heartsum/version.h"

#include <cerrno>
#include <cstring>
#include <string>

namespace cli {
namespace {

// Writes the text whole; the error number when the descriptor refused it, or 0.
int write_text(int fd, std::string_view text) {
    // The buffer is sized to the text, so append never flushes early and the one forced flush
    // writes it all. error() gives the first failure's number, or 0.
    Output out(fd, text.size());
    out.append(text);
    out.flush(true);
    return out.error();
}

std::string failure_text(const std::string& what, int error) {
    return "heartsum-cli: " + what + ": " + std::strerror(error) + "\n";
}

// Standard output is what the caller asked for: when it cannot be written, say so and fail.
int finish(int output_fd, int error_fd, std::string_view out, std::string_view err, int status) {
    // A failure on standard output wins over the chosen status, which becomes InputOutput, and the
    // prepared error text is not written. Failures while writing to standard error are ignored
    // throughout.
    if (const int error = write_text(output_fd, out); error != 0) {
        write_text(error_fd, failure_text("cannot write the output", error));
        return Status::InputOutput;
    }
    write_text(error_fd, err);
    return status;
}

// What went wrong in a batch on an open input, as a line for standard error; empty when nothing.
std::string batch_problem(const Command& command, int fd, const std::string& file_name,
                          int output_fd) {
    // This is checked before any line is read, so a batch whose input is its own output reads
    // nothing at all.
    if (output_feeds_input(fd, output_fd)) {
        return "heartsum-cli: " + file_name + ": the input file is the output file\n";
    }
    LineJudge judge;
    const std::optional<BatchFailure> failure = run_batch(fd, output_fd, command.format, judge);
    if (!failure) {
        return {};
    }
    return failure->side == BatchFailure::Side::Input
               ? failure_text("cannot read " + file_name, failure->error)
               : failure_text("cannot write the output", failure->error);
}

int run_batch_command(const Command& command, int input_fd, int output_fd, int error_fd) {
    // A file of "-" reads the caller's standard input, which is never opened or closed here.
    const bool from_file = command.file != "-";
    const std::string file_name = from_file ? std::string(command.file) : "standard input";
    const int fd = from_file ? open_for_reading(file_name) : input_fd;
    if (fd < 0) {
        write_text(error_fd, failure_text("cannot open " + file_name, errno));
        return Status::InputOutput;
    }
    const std::string problem = batch_problem(command, fd, file_name, output_fd);
    // Only a descriptor this function opened is closed, and only after the batch has finished with
    // it.
    if (from_file) {
        close_descriptor(fd);
    }
    if (problem.empty()) {
        return Status::Done;
    }
    write_text(error_fd, problem);
    return Status::InputOutput;
}

} // namespace

int run_program(std::span<const char* const> arguments, int input_fd, int output_fd, int error_fd) {
    const Command command = parse_command_line(arguments);
    switch (command.action) {
    case Command::Action::Help:
        return finish(output_fd, error_fd, kHelpText, {}, Status::Done);
    case Command::Action::Version:
        return finish(output_fd, error_fd, std::string("heartsum-cli ") + kHeartsumVersion + "\n",
                      {}, Status::Done);
    case Command::Action::Usage:
        write_text(error_fd, "heartsum-cli: " + command.problem + "\n" + std::string(kUsageText));
        return Status::Usage;
    case Command::Action::Batch:
        return run_batch_command(command, input_fd, output_fd, error_fd);
    case Command::Action::Pair:
        break;
    }
    // The evaluator is made only for a pair, after the command line is parsed.
    PairEvaluator evaluator;
    const SingleOutcome outcome = run_single(command.first, command.second, evaluator);
    return finish(output_fd, error_fd, outcome.out, outcome.err, outcome.exit_status);
}

} // namespace cli
