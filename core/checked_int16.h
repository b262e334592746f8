#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace core {

// Every number of the calculation is a 16-bit signed integer; leaving that range is an error.
class Overflow : public std::overflow_error {
public:
    Overflow() : std::overflow_error("16-bit overflow") {}
};

std::int16_t add_checked(std::int16_t a, std::int16_t b);
std::int16_t subtract_checked(std::int16_t a, std::int16_t b);
std::int16_t narrow_checked(std::size_t value);

} // namespace core
