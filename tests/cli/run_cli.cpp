#include "run_cli.h"

#include <csignal>
#include <cstdio>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace {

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

CliRun run_cli(const CliCall& call) {
    TemporaryFile input;
    TemporaryFile output;
    TemporaryFile errors;
    std::fwrite(call.input.data(), 1, call.input.size(), input.file);
    std::fflush(input.file);
    std::rewind(input.file);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, input.fd(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, call.output_fd >= 0 ? call.output_fd : output.fd(),
                                     STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&files, errors.fd(), STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t default_signals;
    sigemptyset(&default_signals);
    sigaddset(&default_signals, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &default_signals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    std::vector<std::string> arguments{HEARTSUM_CLI};
    arguments.insert(arguments.end(), call.arguments.begin(), call.arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    std::string locale = "LC_ALL=" + call.locale;
    char* envp[] = {locale.data(), nullptr};

    pid_t child = 0;
    const int spawned = posix_spawn(&child, HEARTSUM_CLI, &files, &attributes, argv.data(), envp);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0) {
        throw std::runtime_error("cannot start " HEARTSUM_CLI);
    }
    int wait_status = 0;
    waitpid(child, &wait_status, 0);
    return {.status =
                WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status),
            .out = output.contents(),
            .err = errors.contents()};
}
