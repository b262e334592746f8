#pragma once

#include <string_view>
#include <windows.h>

namespace win {

// Gives a control the name screen readers announce for it, in place of the one the system
// would guess (an edit box has no text of its own to be named by).
void name_accessibly(HWND control, std::wstring_view name);

} // namespace win
