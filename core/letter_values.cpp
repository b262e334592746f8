#include "core/letter_values.h"

namespace core {
namespace {

constexpr std::int16_t kNoEntry = -1;
constexpr std::size_t kHighestCode = 'Z';

// LetterValues indexed by character code, so a lookup costs one load.
constexpr auto kValueByCode = [] {
    std::array<std::int16_t, kHighestCode + 1> table{};
    table.fill(kNoEntry);
    for (const LetterValue& entry : LetterValues) {
        table[static_cast<std::size_t>(entry.character)] = entry.value;
    }
    return table;
}();

} // namespace

std::int16_t letter_value(std::int16_t code) {
    if (code < 0 || static_cast<std::size_t>(code) > kHighestCode) {
        return code;
    }
    const std::int16_t value = kValueByCode[static_cast<std::size_t>(code)];
    return value == kNoEntry ? code : value;
}

} // namespace core
