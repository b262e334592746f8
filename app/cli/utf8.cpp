#include "app/cli/utf8.h"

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

bool is_valid_utf8(std::string_view bytes) {
    Utf8Check check;
    check.add(bytes);
    return check.valid();
}

} // namespace cli
