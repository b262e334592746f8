#include "app/cli/utf8.h"

#include <cstring>

namespace cli {

void Utf8Check::add_beyond_ascii(std::uint8_t byte) {
    if (pending_ > 0) {
        if (byte < low_ || byte > high_) {
            broken_ = true;
            pending_ = 0;
            return;
        }
        --pending_;
        low_ = 0x80;
        high_ = 0xBF;
        return;
    }
    // A lead byte: how many continuation bytes follow, and the range the first of them must
    // keep to so that the form is the shortest one and no surrogate or value past U+10FFFF.
    if (byte >= 0xC2 && byte <= 0xDF) {
        pending_ = 1;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
        pending_ = 2;
        low_ = byte == 0xE0 ? 0xA0 : 0x80;
        high_ = byte == 0xED ? 0x9F : 0xBF;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
        pending_ = 3;
        low_ = byte == 0xF0 ? 0x90 : 0x80;
        high_ = byte == 0xF4 ? 0x8F : 0xBF;
    } else {
        broken_ = true;
    }
}

void Utf8Check::add(std::string_view bytes) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    std::size_t at = 0;
    while (at < bytes.size()) {
        // Outside a character, plain ASCII passes eight bytes at a time.
        if (pending_ == 0 && bytes.size() - at >= sizeof(std::uint64_t)) {
            std::uint64_t eight = 0;
            std::memcpy(&eight, bytes.data() + at, sizeof eight);
            if ((eight & kHighBits) == 0) {
                at += sizeof eight;
                continue;
            }
        }
        add(static_cast<std::uint8_t>(bytes[at++]));
    }
}

bool is_valid_utf8(std::string_view bytes) {
    Utf8Check check;
    check.add(bytes);
    return check.valid();
}

} // namespace cli
