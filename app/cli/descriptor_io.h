#pragma once

#include <cstddef>
#include <string>
#include <sys/types.h>

namespace cli {

// read() and write() that carry on after an interrupting signal and, on a descriptor that another
// program set non-blocking, sleep in poll() until it is ready instead of failing. -1 with errno
// set only for a real failure.
ssize_t read_waiting(int fd, char* buffer, std::size_t size);
ssize_t write_waiting(int fd, const char* bytes, std::size_t size);

// Opens the file of a UTF-8 name for reading bytes, not inherited by child processes; -1 with
// errno set when it cannot. close_descriptor closes what it opened.
int open_for_reading(const std::string& name);
void close_descriptor(int fd);

// Whether what is written to output_fd would come back through input_fd: the same regular file,
// with input left to read. A batch would then read its own results without end (appended output)
// or overwrite the pairs it has yet to read.
bool output_feeds_input(int input_fd, int output_fd);

} // namespace cli
