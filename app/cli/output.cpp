/*
 * Output gathers text in one buffer and writes it to a descriptor in large pieces. append copies
 * into the buffer while the text fits. When it does not fit, append_after_flush forces out what is
 * gathered, then starts the buffer again with the new text. A text larger than the whole buffer is
 * written straight through. write_all keeps writing until every byte is out, and the first error
 * number sticks in error_, so every later write is skipped.
 */
#include "app/cli/output.h"

#include "app/cli/descriptor_io.h"

#include <algorithm>
#include <cerrno>

namespace cli {
namespace {

// Room kept free for one output line, so a flush is only needed between lines.
constexpr std::size_t kLineRoom = 4096;

} // namespace

Output::Output(int fd, std::size_t capacity) : fd_(fd), buffer_(capacity + kLineRoom) {}

void Output::append_after_flush(std::string_view text) {
    flush(true);
    if (text.size() > buffer_.size()) {
        write_all(text);
        return;
    }
    std::copy(text.begin(), text.end(), buffer_.begin());
    used_ = text.size();
}

void Output::flush(bool force) {
    // An unforced flush writes only once the free room is kLineRoom or less. With the default
    // capacity of 1 MiB plus 4096, that happens once used_ reaches 1048576.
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
