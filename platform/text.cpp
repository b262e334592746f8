#include "platform/text.h"

#include "core/code_page.h"

#include <QLocale>

namespace platform {
namespace {

constexpr std::int16_t kNoTableEntry = -1;

// One code point as text. Not QString::fromUcs4, which drops U+FEFF as a byte order mark.
void append_code_point(QString& text, char32_t character) {
    if (QChar::requiresSurrogates(character)) {
        text.append(QChar::highSurrogate(character));
        text.append(QChar::lowSurrogate(character));
    } else {
        text.append(QChar(static_cast<char16_t>(character)));
    }
}

char32_t upper_case(const QLocale& locale, char32_t character) {
    QString text;
    append_code_point(text, character);
    const QString upper = locale.toUpper(text);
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
        append_code_point(upper, upper_case(locale, character));
    }
    return upper;
}

std::vector<std::int16_t> ansi_codes(const QString& text) {
    const QStringView units(text);
    return core::code_page_codes(
        std::u16string_view(units.utf16(), static_cast<std::size_t>(units.size())));
}

std::vector<std::int16_t> name_codes(const QString& name) {
    return ansi_codes(upper_case(name));
}

AsciiNameCodes::AsciiNameCodes() {
    for (std::size_t unit = 0; unit < codes_.size(); ++unit) {
        const QString upper = upper_case(QString(QChar(static_cast<char16_t>(unit))));
        codes_[unit] =
            upper.size() == 1 ? core::code_page_code(upper.front().unicode()) : kNoTableEntry;
    }
}

} // namespace platform
