#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace core {

// Every number of the calculation is a 16-bit signed integer; leaving that range is an error.
class Overflow : public std::overflow_error {
public:
    Overflow() : std::overflow_error("16-bit overflow") {}
};

// Inline: they sit in the innermost loop of valuing a name.
namespace detail {
inline std::int16_t narrow(int value) {
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max()) {
        throw Overflow();
    }
    return static_cast<std::int16_t>(value);
}
} // namespace detail

inline std::int16_t add_checked(std::int16_t a, std::int16_t b) {
    return detail::narrow(a + b);
}

inline std::int16_t subtract_checked(std::int16_t a, std::int16_t b) {
    return detail::narrow(a - b);
}

inline std::int16_t narrow_checked(std::size_t value) {
    if (value > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max())) {
        throw Overflow();
    }
    return static_cast<std::int16_t>(value);
}

} // namespace core
