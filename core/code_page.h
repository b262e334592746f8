#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace core {

// The code a name's character has in the Windows-1252 code page, the one its letters are valued
// by: ASCII as it is, every other character the code page holds its code above 127, and 63 (the
// question mark) for anything it cannot hold. A character here is one UTF-16 code unit, as a
// text box holds it, so each half of a surrogate pair counts as a 63 of its own.
std::int16_t code_page_code(char16_t unit);

// The code of every UTF-16 unit of `text`, in order.
std::vector<std::int16_t> code_page_codes(std::u16string_view text);

} // namespace core
