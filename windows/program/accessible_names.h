#pragma once

#include <string_view>
#include <windows.h>

namespace win {

// Gives a control the name screen readers announce for it, in place of the one the system
// would guess (an edit box has no text of its own to be named by). The name is kept by the
// control itself and must outlive it.
void name_accessibly(HWND control, const std::wstring_view& name);

} // namespace win
