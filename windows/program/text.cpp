/*
 * Bridges the system's wide text and core's UTF-16 and Latin-1 text. Wide strings are viewed as
 * char16_t (the static assert guards the equal width), handed to core for upper casing or
 * code-page values, and copied back. Control texts are read and written through window messages
 * and SetWindowTextW.
 */
#include "text.h"

#include "core/code_page.h"
#include "core/upper_case.h"
#include "runtime_error.h"

#include <array>

namespace win {
namespace {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows text is UTF-16");

// No copy is made; the view lasts only as long as the text it views.
std::u16string_view as_utf16(std::wstring_view text) {
    return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}

// The language of the user's locale, as a name such as "tr-TR".
core::CaseLanguage user_case_language() {
    // The returned length counts the terminator and is 0 on failure. The loop stops one short, so
    // tr-TR (6) copies 5 characters and a failure yields an empty name. Units above 0x7F become
    // '?'.
    std::array<wchar_t, LOCALE_NAME_MAX_LENGTH> name{};
    const int length = GetUserDefaultLocaleName(name.data(), static_cast<int>(name.size()));
    std::string ascii;
    for (int i = 0; i + 1 < length; ++i) {
        ascii.push_back(name[static_cast<std::size_t>(i)] < 0x80
                            ? static_cast<char>(name[static_cast<std::size_t>(i)])
                            : '?');
    }
    return core::case_language(ascii);
}

} // namespace

std::wstring window_text(HWND window) {
    const LRESULT length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    // One extra unit holds the terminator that WM_GETTEXT writes. The copied count excludes it, so
    // resizing trims it: length 3, buffer 4, copied 3.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT copied = SendMessageW(window, WM_GETTEXT, static_cast<WPARAM>(text.size()),
                                        reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

void set_window_text(HWND window, std::wstring_view text) {
    // The copy gives the view the terminator that SetWindowTextW needs.
    const std::wstring terminated(text);
    if (SetWindowTextW(window, terminated.c_str()) == FALSE) {
        throw RuntimeError(ErrorNumber::InvalidProcedureCall);
    }
}

std::wstring upper_case(std::wstring_view text) {
    // The user's locale is looked up anew on each call.
    const std::u16string upper = core::upper_case(as_utf16(text), user_case_language());
    return {reinterpret_cast<const wchar_t*>(upper.data()), upper.size()};
}

std::wstring upper_case_invariant(std::wstring_view text) {
    const std::u16string upper = core::upper_case(as_utf16(text), core::CaseLanguage::Default);
    return {reinterpret_cast<const wchar_t*>(upper.data()), upper.size()};
}

std::vector<std::int16_t> name_codes(std::wstring_view name) {
    return core::code_page_codes(as_utf16(name));
}

std::wstring from_latin1(std::string_view bytes) {
    std::wstring text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        // Going through unsigned char keeps bytes above 0x7F from turning negative, so 0xE9
        // becomes U+00E9.
        text.push_back(static_cast<wchar_t>(static_cast<unsigned char>(byte)));
    }
    return text;
}

} // namespace win
