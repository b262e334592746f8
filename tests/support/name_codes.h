#pragma once

#include "core/code_page.h"
#include "platform/text.h"

#include <QString>
#include <cstdint>
#include <string_view>
#include <vector>

// The codes of a name as the window values it: upper case, then one code per UTF-16 unit. The
// yardstick that the command line's faster ways are held to.
inline std::vector<std::int16_t> name_codes(const QString& name) {
    const QString upper = platform::upper_case(name);
    return core::code_page_codes(std::u16string_view(
        reinterpret_cast<const char16_t*>(upper.utf16()), static_cast<std::size_t>(upper.size())));
}
