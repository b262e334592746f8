#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace cli {

// Output gathered in a large buffer and written to a file descriptor in big pieces. The first
// failed write is kept, and everything after it is dropped: the caller asks failed() and stops.
class Output {
public:
    explicit Output(int fd, std::size_t capacity = std::size_t{1} << 20);

    void append(std::string_view text);
    void append(char character);
    void append_number(std::uint64_t number);

    // Writes what is gathered once the buffer is nearly full, or always when `force` is set.
    void flush(bool force = false);
    bool failed() const { return error_ != 0; }
    int error() const { return error_; }

private:
    void write_all(std::string_view bytes);

    int fd_;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
    int error_ = 0;
};

} // namespace cli
