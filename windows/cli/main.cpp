// heartsum-cli.exe: the window's calculation for terminals, scripts and batches, on Windows.
#include "app/cli/program.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <vector>
#include <windows.h>

namespace {

void append_utf8(std::string& text, char32_t character) {
    const auto byte = [&](char32_t bits) { text.push_back(static_cast<char>(bits)); };
    if (character < 0x80) {
        byte(character);
    } else if (character < 0x800) {
        byte(0xC0 | character >> 6);
        byte(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        byte(0xE0 | character >> 12);
        byte(0x80 | (character >> 6 & 0x3F));
        byte(0x80 | (character & 0x3F));
    } else {
        byte(0xF0 | character >> 18);
        byte(0x80 | (character >> 12 & 0x3F));
        byte(0x80 | (character >> 6 & 0x3F));
        byte(0x80 | (character & 0x3F));
    }
}

// An argument as UTF-8. A lone surrogate, which no UTF-8 holds, is written as its own three
// bytes, which the program then refuses as it refuses bytes that are not UTF-8 on Linux.
std::string to_utf8(const wchar_t* argument) {
    std::string text;
    for (const wchar_t* at = argument; *at != 0; ++at) {
        const auto unit = static_cast<char32_t>(*at);
        const auto next = static_cast<char32_t>(at[1]);
        if (unit >= 0xD800 && unit < 0xDC00 && next >= 0xDC00 && next < 0xE000) {
            append_utf8(text, 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00));
            ++at;
        } else {
            append_utf8(text, unit);
        }
    }
    return text;
}

// UTF-8 for a console's output while the program runs, so that names beyond ASCII show as
// typed; the console gets its own code page back at the end.
class Utf8Console {
public:
    Utf8Console() : earlier_(::GetConsoleOutputCP()) {
        if (earlier_ != 0) {
            ::SetConsoleOutputCP(CP_UTF8);
        }
    }
    ~Utf8Console() {
        if (earlier_ != 0) {
            ::SetConsoleOutputCP(earlier_);
        }
    }
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;

private:
    UINT earlier_; // 0 when there is no console
};

} // namespace

int wmain(int argc, wchar_t* argv[]) {
    // Bytes in and out as they are: no CR LF translation, no end at a Ctrl+Z.
    for (const int fd : {0, 1, 2}) {
        ::_setmode(fd, _O_BINARY);
    }
    std::vector<std::string> texts;
    for (int i = 1; i < argc; ++i) {
        texts.push_back(to_utf8(argv[i]));
    }
    std::vector<const char*> arguments;
    for (const std::string& text : texts) {
        arguments.push_back(text.c_str());
    }
    const Utf8Console console;
    return cli::run_program(arguments, 0, 1, 2);
}
