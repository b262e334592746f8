#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>
#include <windows.h>

namespace win {

// A control's whole text.
std::wstring window_text(HWND window);

// Replaces a control's whole text; raises a run-time error if the control refuses it.
void set_window_text(HWND window, std::wstring_view text);

// Upper case one character for one, in the language of the user's locale.
std::wstring upper_case(std::wstring_view text);

// Upper case one character for one, the same in every language: as the file system compares
// names (it would not know a Turkish capital dotted I for the i of a folder's name).
std::wstring upper_case_invariant(std::wstring_view text);

// The Windows-1252 codes the numerology values a name by, one per UTF-16 unit.
std::vector<std::int16_t> name_codes(std::wstring_view name);

// A text of core's, whose bytes are Latin-1 characters, as the system's wide text.
std::wstring from_latin1(std::string_view bytes);

} // namespace win
