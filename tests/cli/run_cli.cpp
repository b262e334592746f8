/*
 * Runs the real CLI binary as a child process with its standard streams bound to given
 * descriptors, then waits and turns how it ended into one status number. run_cli writes the call's
 * input into a temporary file and rewinds it, points the child's output and errors at two more
 * temporary files (or output at the caller's descriptor), waits, and reads both files back.
 * start_cli and wait_for_cli are the same run split in two, so a caller can act on its own
 * descriptors while the child runs.
 */
#include "run_cli.h"

#include <csignal>
#include <cstdio>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Owns one tmpfile stream and closes it on destruction; copying is deleted so no two objects close
// the same stream.
struct TemporaryFile {
    TemporaryFile() : file(std::tmpfile()) {
        if (file == nullptr) {
            throw std::runtime_error("no temporary file");
        }
    }
    ~TemporaryFile() { std::fclose(file); }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int fd() const { return fileno(file); }
    std::string contents() const {
        std::string text;
        // The child's writes go through a duplicate of this descriptor and leave the shared offset
        // at their end, so reading must first seek back to the start.
        std::rewind(file);
        char block[65536];
        for (std::size_t got; (got = std::fread(block, 1, sizeof block, file)) > 0;) {
            text.append(block, got);
        }
        return text;
    }

    std::FILE* file;
};

} // namespace

pid_t start_cli(const CliCall& call, int input_fd, int output_fd, int error_fd) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The duplication happens in the child only; the parent's descriptors keep their numbers and
    // stay open.
    posix_spawn_file_actions_adddup2(&files, input_fd, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, output_fd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&files, error_fd, STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // A signal ignored in the parent stays ignored across exec, so SIGPIPE is put back to its
    // default: writing to a closed pipe then ends the child, and wait_for_cli reports 128 plus
    // that signal.
    sigset_t default_signals;
    sigemptyset(&default_signals);
    sigaddset(&default_signals, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &default_signals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    // argv[0] is the program path; argv points into these strings, which must outlive posix_spawn,
    // and ends with a null pointer.
    std::vector<std::string> arguments{HEARTSUM_CLI};
    arguments.insert(arguments.end(), call.arguments.begin(), call.arguments.end());
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    std::string locale = "LC_ALL=" + call.locale;
    std::string language = "LANGUAGE=" + call.language.value_or("");
    // The child sees no other environment: when language is absent the second entry is null and
    // ends the list there.
    char* envp[] = {locale.data(), call.language ? language.data() : nullptr, nullptr};

    pid_t child = 0;
    const int spawned = posix_spawn(&child, HEARTSUM_CLI, &files, &attributes, argv.data(), envp);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0) {
        throw std::runtime_error("cannot start " HEARTSUM_CLI);
    }
    return child;
}

int wait_for_cli(pid_t child) {
    int wait_status = 0;
    waitpid(child, &wait_status, 0);
    // A child ended by signal 9, for example, gives 137.
    return WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
}

CliRun run_cli(const CliCall& call) {
    TemporaryFile input;
    TemporaryFile output;
    TemporaryFile errors;
    std::fwrite(call.input.data(), 1, call.input.size(), input.file);
    // The flush puts the buffered input into the file before the child reads it through its
    // descriptor, and the rewind sets the shared offset to 0 so that reading starts at the first
    // byte.
    std::fflush(input.file);
    std::rewind(input.file);
    const pid_t child = start_cli(call, input.fd(),
                                  call.output_fd >= 0 ? call.output_fd : output.fd(), errors.fd());
    const int status = wait_for_cli(child);
    return {.status = status, .out = output.contents(), .err = errors.contents()};
}
