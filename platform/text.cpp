#include "platform/text.h"

#include <QLocale>
#include <array>

namespace platform {
namespace {

constexpr std::int16_t kUnmappable = 63;
constexpr std::int16_t kNoTableEntry = -1;

// Windows-1252 places these characters at 0x80 to 0x9F; a zero marks a code it leaves unused.
constexpr std::array<char16_t, 32> kHighControlRange{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

std::int16_t code_in_high_control_range(char16_t unit) {
    for (std::size_t i = 0; i < kHighControlRange.size(); ++i) {
        if (kHighControlRange[i] == unit) {
            return static_cast<std::int16_t>(0x80 + i);
        }
    }
    return kUnmappable;
}

char32_t upper_case(const QLocale& locale, char32_t character) {
    const QString upper = locale.toUpper(QString::fromUcs4(&character, 1));
    const QList<uint> characters = upper.toUcs4();
    return characters.size() == 1 ? characters.front() : character;
}

} // namespace

QString upper_case(const QString& text) {
    const QLocale locale;
    QString upper;
    upper.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text[i];
        const bool pair =
            unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (!pair && unit.isSurrogate()) {
            upper.append(unit);
            continue;
        }
        const char32_t character =
            pair ? QChar::surrogateToUcs4(unit, text[++i]) : char32_t{unit.unicode()};
        const char32_t upper_character = upper_case(locale, character);
        upper.append(QString::fromUcs4(&upper_character, 1));
    }
    return upper;
}

std::int16_t ansi_code(QChar character) {
    const char16_t unit = character.unicode();
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
        return static_cast<std::int16_t>(unit);
    }
    return code_in_high_control_range(unit);
}

std::vector<std::int16_t> ansi_codes(const QString& text) {
    std::vector<std::int16_t> codes;
    codes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar character : text) {
        codes.push_back(ansi_code(character));
    }
    return codes;
}

std::vector<std::int16_t> name_codes(const QString& name) {
    return ansi_codes(upper_case(name));
}

AsciiNameCodes::AsciiNameCodes() {
    for (std::size_t unit = 0; unit < codes_.size(); ++unit) {
        const QString upper = upper_case(QString(QChar(static_cast<char16_t>(unit))));
        codes_[unit] = upper.size() == 1 ? ansi_code(upper.front()) : kNoTableEntry;
    }
}

} // namespace platform
