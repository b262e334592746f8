#pragma once

#include <cstddef>
#include <sys/types.h>

namespace cli {

// read() and write() that carry on after an interrupting signal and, on a descriptor that another
// program set non-blocking, sleep in poll() until it is ready instead of failing. -1 with errno
// set only for a real failure.
ssize_t read_waiting(int fd, char* buffer, std::size_t size);
ssize_t write_waiting(int fd, const char* bytes, std::size_t size);

} // namespace cli
