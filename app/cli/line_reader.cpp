/*
 * Gathers a line's tab count and UTF-8 check piece by piece, and gives LineReader its buffer
 * refill and its handling of a byte-order mark at the start of input.
 */
#include "app/cli/line_reader.h"

#include "app/cli/descriptor_io.h"

#include <cerrno>
#include <cstring>

namespace cli {

void LineShape::add(std::string_view piece) {
    // A line holds a tab or two, so memchr from one to the next beats looking at every byte.
    for (const char *at = piece.data(), *const end = at + piece.size();
         (at = static_cast<const char*>(std::memchr(at, '\t', static_cast<std::size_t>(end - at))));
         ++at) {
        ++tabs_;
    }
    utf8_.add(piece);
}

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

} // namespace

LineReader::LineReader(int fd, std::size_t capacity) : fd_(fd), buffer_(capacity) {}

bool LineReader::settle_byte_order_mark(bool more) {
    const std::string_view start = unfinished();
    // A start such as "\xEF\xBB", a prefix of the mark, waits for more bytes. At the end of input
    // it is left as ordinary line bytes.
    if (more && start.size() < kByteOrderMark.size() && kByteOrderMark.starts_with(start)) {
        return false;
    }
    if (start.starts_with(kByteOrderMark)) {
        begin_ += kByteOrderMark.size();
    }
    start_settled_ = true;
    return true;
}

bool LineReader::fill() {
    // Shifting the unfinished line to the front makes room for the read after it. begin_ and end_
    // move together, so unfinished() is unchanged.
    if (begin_ != 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    const ssize_t got = read_waiting(fd_, buffer_.data() + end_, buffer_.size() - end_);
    if (got < 0) {
        error_ = errno;
        return false;
    }
    end_ += static_cast<std::size_t>(got);
    // A read of zero bytes is the end of input. end_ stays where it was, and the caller still sees
    // the unfinished bytes.
    return got > 0;
}

} // namespace cli
