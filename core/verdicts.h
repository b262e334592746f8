#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

inline constexpr std::size_t kVerdictCount = 50;

// The verdict texts, text n at index n - 1. Some end with a blank, and those blanks count.
extern const std::array<std::string_view, kVerdictCount> kVerdictTexts;

// Text number (1 to 50) for each ordered pair of name numbers: row first number, column second.
extern const std::array<std::array<std::uint8_t, 9>, 9> kVerdictTable;

// The number (1 to 50) of the verdict for a pair of name numbers, or nothing when either lies
// outside 1 to 9.
std::optional<int> verdict_number(std::int16_t first, std::int16_t second);

// The verdict for a pair of name numbers, or nothing when either lies outside 1 to 9.
std::optional<std::string_view> verdict_for(std::int16_t first, std::int16_t second);

// "Heartsums are: <first> and <second>", an empty line, then the verdict; lines end in CR LF.
// Nothing when either number lies outside 1 to 9.
std::optional<std::string> compose_report(std::int16_t first, std::int16_t second);

} // namespace core
