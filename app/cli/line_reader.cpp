#include "app/cli/line_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace cli {

void LineShape::add(std::string_view piece) {
    for (const char byte : piece) {
        tabs_ += byte == '\t' ? 1 : 0;
        utf8_.add(static_cast<std::uint8_t>(byte));
    }
}

LineReader::LineReader(int fd, std::size_t capacity) : fd_(fd), buffer_(capacity) {}

bool LineReader::fill() {
    if (begin_ != 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    for (;;) {
        const ssize_t got = ::read(fd_, buffer_.data() + end_, buffer_.size() - end_);
        if (got > 0) {
            end_ += static_cast<std::size_t>(got);
            return true;
        }
        if (got == 0) {
            return false;
        }
        if (errno != EINTR) {
            error_ = errno;
            return false;
        }
    }
}

Line LineReader::held_line(std::string_view text) {
    if (!text.empty() && text.back() == '\r') {
        text.remove_suffix(1);
    }
    Line line{.text = text};
    line.shape.add(text);
    return line;
}

} // namespace cli
