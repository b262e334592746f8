#include "app/cli/descriptor_io.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

// Windows has neither interrupting signals nor non-blocking descriptors: _read and _write wait
// by themselves, and a closed pipe's end reads as the end of the input.
namespace cli {
namespace {

unsigned int count_of(std::size_t size) {
    return static_cast<unsigned int>(std::min<std::size_t>(size, INT_MAX));
}

} // namespace

ssize_t read_waiting(int fd, char* buffer, std::size_t size) {
    return ::_read(fd, buffer, count_of(size));
}

ssize_t write_waiting(int fd, const char* bytes, std::size_t size) {
    return ::_write(fd, bytes, count_of(size));
}

int open_for_reading(const std::string& name) {
    const int length = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, name.data(),
                                             static_cast<int>(name.size()), nullptr, 0);
    if (length <= 0 && !name.empty()) {
        errno = ENOENT; // no file can have a name that is not text
        return -1;
    }
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, name.data(), static_cast<int>(name.size()),
                          wide.data(), length);
    return ::_wopen(wide.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}

void close_descriptor(int fd) {
    ::_close(fd);
}

} // namespace cli
