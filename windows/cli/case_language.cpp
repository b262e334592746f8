// The Windows build: the language of the user's locale, as Windows reports it.
#include "app/cli/case_language.h"

#include <array>
#include <string>
#include <windows.h>

namespace cli {

core::CaseLanguage user_case_language() {
    std::array<wchar_t, LOCALE_NAME_MAX_LENGTH> name{};
    if (::GetUserDefaultLocaleName(name.data(), static_cast<int>(name.size())) == 0) {
        return core::CaseLanguage::Default;
    }
    // Locale names are ASCII: "tr-TR", "az-Latn-AZ".
    std::string ascii;
    for (const wchar_t* at = name.data(); *at != 0; ++at) {
        ascii.push_back(static_cast<char>(*at));
    }
    return core::case_language(ascii);
}

} // namespace cli
