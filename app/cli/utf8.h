#pragma once

#include <cstdint>
#include <string_view>

namespace cli {

// Checks UTF-8 as it arrives, piece by piece: no overlong forms, no surrogates, nothing past
// U+10FFFF, and no character cut off at the end.
class Utf8Check {
public:
    void add(std::string_view bytes);

    void add(std::uint8_t byte) {
        if (pending_ == 0 && byte < 0x80) {
            return;
        }
        add_beyond_ascii(byte);
    }

    bool valid() const { return !broken_ && pending_ == 0; }

private:
    void add_beyond_ascii(std::uint8_t byte);

    int pending_ = 0; // continuation bytes still expected
    std::uint8_t low_ = 0x80;
    std::uint8_t high_ = 0xBF;
    bool broken_ = false;
};

bool is_valid_utf8(std::string_view bytes);

} // namespace cli
