#include "app/cli/output.h"

#include "app/cli/descriptor_io.h"

#include <algorithm>
#include <cerrno>
#include <charconv>

namespace cli {
namespace {

// Room kept free for one output line, so a flush is only needed between lines.
constexpr std::size_t kLineRoom = 4096;

} // namespace

Output::Output(int fd, std::size_t capacity) : fd_(fd), buffer_(capacity + kLineRoom) {}

void Output::append(std::string_view text) {
    if (used_ + text.size() > buffer_.size()) {
        flush(true);
        if (text.size() > buffer_.size()) {
            write_all(text);
            return;
        }
    }
    // std::copy rather than memcpy: an empty text may have no data pointer at all.
    std::copy(text.begin(), text.end(), buffer_.begin() + static_cast<std::ptrdiff_t>(used_));
    used_ += text.size();
}

void Output::append(char character) {
    if (used_ == buffer_.size()) {
        flush(true);
    }
    buffer_[used_++] = character;
}

void Output::append_number(std::uint64_t number) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    append(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void Output::flush(bool force) {
    if (used_ == 0 || (!force && used_ + kLineRoom < buffer_.size())) {
        return;
    }
    write_all(std::string_view(buffer_.data(), used_));
    used_ = 0;
}

void Output::write_all(std::string_view bytes) {
    while (!bytes.empty() && error_ == 0) {
        const ssize_t written = write_waiting(fd_, bytes.data(), bytes.size());
        if (written < 0) {
            error_ = errno;
            return;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

} // namespace cli
