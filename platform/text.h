#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace platform {

// Upper case as the user's locale writes it.
QString upper_case(const QString& text);

// The character's code in Windows-1252: ASCII as it is, every other character that the code
// page holds its code above 127, and 63 (the question mark) for anything it cannot hold.
// A character is one UTF-16 code unit, as a text box holds it.
std::int16_t ansi_code(QChar character);

std::vector<std::int16_t> ansi_codes(const QString& text);

} // namespace platform
