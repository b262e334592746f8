#include "app/cli/descriptor_io.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cli {
namespace {

// Sleeps until `fd` is ready for `events`; false, with errno set, when poll() itself fails.
bool wait_until_ready(int fd, short events) {
    pollfd descriptor{.fd = fd, .events = events, .revents = 0};
    while (::poll(&descriptor, 1, -1) < 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    // An error or a hang-up is left to the next read or write to report.
    return true;
}

template <class Transfer> ssize_t transfer_waiting(int fd, short events, Transfer transfer) {
    for (;;) {
        const ssize_t done = transfer();
        if (done >= 0) {
            return done;
        }
        if (errno == EINTR) {
            continue;
        }
        if ((errno != EAGAIN && errno != EWOULDBLOCK) || !wait_until_ready(fd, events)) {
            return -1;
        }
    }
}

} // namespace

ssize_t read_waiting(int fd, char* buffer, std::size_t size) {
    return transfer_waiting(fd, POLLIN, [&] { return ::read(fd, buffer, size); });
}

ssize_t write_waiting(int fd, const char* bytes, std::size_t size) {
    return transfer_waiting(fd, POLLOUT, [&] { return ::write(fd, bytes, size); });
}

int open_for_reading(const std::string& name) {
    return ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
}

void close_descriptor(int fd) {
    ::close(fd);
}

bool output_feeds_input(int input_fd, int output_fd) {
    struct stat input {};
    struct stat output {};
    if (::fstat(input_fd, &input) != 0 || ::fstat(output_fd, &output) != 0 ||
        !S_ISREG(input.st_mode) || input.st_dev != output.st_dev || input.st_ino != output.st_ino) {
        return false;
    }
    // A system without file numbers (fstat gives 0 on Windows) cannot tell one file from another.
    if (input.st_ino == 0) {
        return false;
    }
    const off_t read_at = ::lseek(input_fd, 0, SEEK_CUR);
    return read_at >= 0 && read_at < input.st_size;
}

} // namespace cli
