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

} // namespace

char32_t upper_case(const QLocale& locale, char32_t character) {
    QString text;
    append_code_point(text, character);
    const QString upper = locale.toUpper(text);
    const QList<uint> characters = upper.toUcs4();
    return characters.size() == 1 ? characters.front() : character;
}

namespace {

// A code point in valid UTF-8 and the bytes it takes.
struct Decoded {
    char32_t character;
    std::size_t length;
};

Decoded decode_valid_utf8(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) {
        return static_cast<char32_t>(static_cast<unsigned char>(text[at + i]));
    };
    const char32_t lead = byte(0);
    if (lead < 0x80) {
        return {lead, 1};
    }
    if (lead < 0xE0) {
        return {(lead & 0x1F) << 6 | (byte(1) & 0x3F), 2};
    }
    if (lead < 0xF0) {
        return {(lead & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F), 3};
    }
    return {(lead & 0x07) << 18 | (byte(1) & 0x3F) << 12 | (byte(2) & 0x3F) << 6 | (byte(3) & 0x3F),
            4};
}

constexpr std::size_t kHigherPlaneSlots = 1024;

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

bool Utf8NameCodes::encode(std::string_view name, std::size_t max_units,
                           std::vector<std::int16_t>& codes) {
    codes.clear();
    std::size_t units = 0;
    for (std::size_t at = 0; at < name.size();) {
        if (const std::int16_t code = ascii_.code(static_cast<unsigned char>(name[at]));
            code >= 0) {
            codes.push_back(code);
            ++at;
            if (++units > max_units) {
                return false;
            }
            continue;
        }
        const Decoded decoded = decode_valid_utf8(name, at);
        at += decoded.length;
        units += QChar::requiresSurrogates(decoded.character) ? 2u : 1u;
        if (units > max_units) {
            return false;
        }
        const char32_t upper = remembered_upper_case(decoded.character);
        if (QChar::requiresSurrogates(upper)) {
            codes.push_back(core::code_page_code(QChar::highSurrogate(upper)));
            codes.push_back(core::code_page_code(QChar::lowSurrogate(upper)));
        } else {
            codes.push_back(core::code_page_code(static_cast<char16_t>(upper)));
        }
    }
    return true;
}

char32_t Utf8NameCodes::remembered_upper_case(char32_t character) {
    if (!QChar::requiresSurrogates(character)) {
        if (plane_zero_.empty()) {
            plane_zero_.resize(0x10000);
        }
        char32_t& upper = plane_zero_[character];
        if (upper == 0) {
            upper = upper_case(locale_, character);
        }
        return upper;
    }
    if (higher_planes_.empty()) {
        higher_planes_.resize(kHigherPlaneSlots);
    }
    Slot& slot = higher_planes_[character % kHigherPlaneSlots];
    if (slot.character != character) {
        slot = {.character = character, .upper = upper_case(locale_, character)};
    }
    return slot.upper;
}

} // namespace platform
