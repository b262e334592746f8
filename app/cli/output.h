#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace cli {

// Output gathered in a large buffer and written to a file descriptor in big pieces. The first
// failed write is kept, and everything after it is dropped: the caller asks failed() and stops.
class Output {
public:
    explicit Output(int fd, std::size_t capacity = std::size_t{1} << 20);

    void append(std::string_view text) {
        // Inline: every batch line makes a few. std::copy rather than memcpy: an empty text may
        // have no data pointer at all.
        if (used_ + text.size() > buffer_.size()) {
            append_after_flush(text);
            return;
        }
        std::copy(text.begin(), text.end(), buffer_.begin() + static_cast<std::ptrdiff_t>(used_));
        used_ += text.size();
    }

    // Writes what is gathered once the buffer is nearly full, or always when `force` is set.
    void flush(bool force = false);
    bool failed() const { return error_ != 0; }
    int error() const { return error_; }

private:
    void append_after_flush(std::string_view text);
    void write_all(std::string_view bytes);

    int fd_;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
    int error_ = 0;
};

} // namespace cli
