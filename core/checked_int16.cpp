/*
 * Narrows 16-bit sums and differences back into int16_t, throwing Overflow when they leave the
 * range. a + b is computed in int, so the exact result exists before the check.
 */
#include "core/checked_int16.h"

#include <limits>

namespace core {
namespace {

std::int16_t narrow(int value) {
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max()) {
        throw Overflow();
    }
    return static_cast<std::int16_t>(value);
}

} // namespace

std::int16_t add_checked(std::int16_t a, std::int16_t b) {
    return narrow(a + b);
}

std::int16_t subtract_checked(std::int16_t a, std::int16_t b) {
    return narrow(a - b);
}

// A size can never be negative, so only the upper limit of 32767 is checked.
std::int16_t narrow_checked(std::size_t value) {
    if (value > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max())) {
        throw Overflow();
    }
    return static_cast<std::int16_t>(value);
}

} // namespace core
