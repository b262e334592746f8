#pragma once

// heartsum-cli's name codes on Windows, without Qt: the contract of the Linux build's
// platform/text.h for the two classes the command line uses, with upper case in the language of
// the user's Windows locale.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

// The codes of ASCII characters' upper case, made once.
class AsciiNameCodes {
public:
    AsciiNameCodes();

    // The code of an ASCII byte's upper case; -1 for a byte beyond ASCII, or when the upper case
    // is not a single UTF-16 unit, and the caller must take the general way.
    std::int16_t code(unsigned char byte) const { return byte < codes_.size() ? codes_[byte] : -1; }

private:
    std::array<std::int16_t, 128> codes_{};
};

// The codes of a name in valid UTF-8 as the window values it: upper case, then one code per
// UTF-16 unit.
class Utf8NameCodes {
public:
    // Replaces `codes` by the codes of `name`; false when the name has more than `max_units`
    // UTF-16 units, and then `codes` holds some of them.
    bool encode(std::string_view name, std::size_t max_units, std::vector<std::int16_t>& codes);
};

} // namespace platform
