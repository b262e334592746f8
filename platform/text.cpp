#include "platform/text.h"

#include "core/code_page.h"

#include <QLocale>
#include <string>

namespace platform {

core::CaseLanguage user_case_language() {
    return core::case_language(QLocale().name().toStdString());
}

namespace {

constexpr std::int16_t kNoTableEntry = -1;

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

} // namespace

QString upper_case(const QString& text) {
    const QStringView units(text);
    const std::u16string upper =
        core::upper_case(std::u16string_view(units.utf16(), static_cast<std::size_t>(units.size())),
                         user_case_language());
    // The units as they are: QString::fromUtf16 would drop a leading U+FEFF as a byte order mark.
    return QString(reinterpret_cast<const QChar*>(upper.data()),
                   static_cast<qsizetype>(upper.size()));
}

std::vector<std::int16_t> ansi_codes(const QString& text) {
    const QStringView units(text);
    return core::code_page_codes(
        std::u16string_view(units.utf16(), static_cast<std::size_t>(units.size())));
}

std::vector<std::int16_t> name_codes(const QString& name) {
    return ansi_codes(upper_case(name));
}

AsciiNameCodes::AsciiNameCodes(core::CaseLanguage language) {
    for (std::size_t unit = 0; unit < codes_.size(); ++unit) {
        const char32_t upper = core::upper_case(static_cast<char32_t>(unit), language);
        codes_[unit] = QChar::requiresSurrogates(upper)
                           ? kNoTableEntry
                           : core::code_page_code(static_cast<char16_t>(upper));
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
        const char32_t upper = core::upper_case(decoded.character, language_);
        if (QChar::requiresSurrogates(upper)) {
            codes.push_back(core::code_page_code(QChar::highSurrogate(upper)));
            codes.push_back(core::code_page_code(QChar::lowSurrogate(upper)));
        } else {
            codes.push_back(core::code_page_code(static_cast<char16_t>(upper)));
        }
    }
    return true;
}

} // namespace platform
