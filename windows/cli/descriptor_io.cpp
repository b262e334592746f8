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

bool output_feeds_input(int input_fd, int output_fd) {
    const auto input = reinterpret_cast<HANDLE>(::_get_osfhandle(input_fd));
    const auto output = reinterpret_cast<HANDLE>(::_get_osfhandle(output_fd));
    BY_HANDLE_FILE_INFORMATION input_file{};
    BY_HANDLE_FILE_INFORMATION output_file{};
    if (input == INVALID_HANDLE_VALUE || output == INVALID_HANDLE_VALUE ||
        ::GetFileType(input) != FILE_TYPE_DISK ||
        ::GetFileInformationByHandle(input, &input_file) == 0 ||
        ::GetFileInformationByHandle(output, &output_file) == 0 ||
        (input_file.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return false;
    }
    // A file is its volume and its index on it, as a file is its device and inode elsewhere. Wine
    // gives no information on a standard handle it made from a Linux descriptor, and then the
    // two cannot be compared.
    if (input_file.dwVolumeSerialNumber != output_file.dwVolumeSerialNumber ||
        input_file.nFileIndexHigh != output_file.nFileIndexHigh ||
        input_file.nFileIndexLow != output_file.nFileIndexLow) {
        return false;
    }
    const long long read_at = ::_lseeki64(input_fd, 0, SEEK_CUR);
    const long long size = static_cast<long long>(input_file.nFileSizeHigh) << 32 |
                           static_cast<long long>(input_file.nFileSizeLow);
    return read_at >= 0 && read_at < size;
}

} // namespace cli
