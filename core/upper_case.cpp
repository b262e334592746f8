/*
 * Upper-cases code points one for one. A language's own exceptions are looked up first, then the
 * packed ranges of the default mapping. The UTF-16 overload decodes surrogate pairs, maps each
 * code point and encodes it again. case_language turns a locale name into the CaseLanguage that
 * both lookups take. The tables in upper_case_data must be sorted, and the static_asserts check
 * that at compile time.
 */
#include "core/upper_case.h"

#include "core/upper_case_data.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace core {
namespace {

namespace data = upper_case_data;

// Each range packs its first character in the bits below kStrideShift, a stride-2 flag at
// kStrideShift and its count from kCountShift upward.
constexpr std::uint32_t kFirstMask = (1u << data::kStrideShift) - 1;
constexpr std::uint32_t kStrideBit = 1u << data::kStrideShift;

constexpr char32_t first_of(const data::Range& range) {
    return range.first_stride_count & kFirstMask;
}

// Both lookups below are binary searches.
static_assert(std::is_sorted(data::kRanges.begin(), data::kRanges.end(),
                             [](const auto& a, const auto& b) {
                                 return first_of(a) < first_of(b);
                             }));
constexpr auto kByCharacter = [](const auto& a, const auto& b) {
    return a.character < b.character;
};
static_assert(std::is_sorted(data::kTurkic.begin(), data::kTurkic.end(), kByCharacter));
static_assert(std::is_sorted(data::kGreek.begin(), data::kGreek.end(), kByCharacter));

char32_t default_upper_case(char32_t character) {
    // The last range that starts at or before the character is the only one that can hold it.
    const auto after = std::upper_bound(
        data::kRanges.begin(), data::kRanges.end(), character,
        [](char32_t value, const data::Range& range) { return value < first_of(range); });
    // No range starts at or before the character, so nothing can map it.
    if (after == data::kRanges.begin()) {
        return character;
    }
    const data::Range& range = *std::prev(after);
    const char32_t offset = character - first_of(range);
    const char32_t stride = (range.first_stride_count & kStrideBit) != 0 ? 2 : 1;
    const char32_t count = range.first_stride_count >> data::kCountShift;
    // Take a range starting at 0x100 with stride 2, count 3 and delta 1: it maps 0x100, 0x102 and
    // 0x104 up by one. 0x101 has an odd offset and 0x106 reaches index 3, which is not below the
    // count, so both come back unchanged.
    if (offset % stride != 0 || offset / stride >= count) {
        return character;
    }
    // The sum is taken in signed 64-bit so that a negative delta lowers the code point instead of
    // wrapping.
    return static_cast<char32_t>(static_cast<std::int64_t>(character) + range.delta);
}

std::span<const data::LanguageEntry> language_entries(CaseLanguage language) {
    switch (language) {
    case CaseLanguage::Turkic:
        return data::kTurkic;
    case CaseLanguage::Greek:
        return data::kGreek;
    case CaseLanguage::Default:
        break;
    }
    // Default has no exceptions, so the empty span makes upper_case fall straight through to the
    // ranges.
    return {};
}

bool is_separator(char c) {
    return c == '-' || c == '_' || c == '.' || c == '@';
}

char lower_ascii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool is_high_surrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool is_low_surrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

void append_code_point(std::u16string& text, char32_t character) {
    if (character > 0xFFFF) {
        // For example 0x10428 leaves 0x428 above the plane, written as D801 then DC28.
        const char32_t above_plane = character - 0x10000;
        text.push_back(static_cast<char16_t>(0xD800 + (above_plane >> 10)));
        text.push_back(static_cast<char16_t>(0xDC00 + (above_plane & 0x3FF)));
    } else {
        text.push_back(static_cast<char16_t>(character));
    }
}

} // namespace

CaseLanguage case_language(std::string_view locale_name) {
    // The language ends at the first separator, or runs to the end when there is none, so
    // "tr_TR.UTF-8" gives "tr".
    const auto end = std::find_if(locale_name.begin(), locale_name.end(), is_separator);
    const std::string_view language =
        locale_name.substr(0, static_cast<std::size_t>(end - locale_name.begin()));
    const auto is = [language](std::string_view code) {
        // Giving both ranges also compares lengths, so "tur" or an empty language matches nothing.
        // Only the locale side is lowered, since the codes are written in lower case.
        return std::equal(language.begin(), language.end(), code.begin(), code.end(),
                          [](char a, char b) { return lower_ascii(a) == b; });
    };
    if (is("tr") || is("az")) {
        return CaseLanguage::Turkic;
    }
    return is("el") ? CaseLanguage::Greek : CaseLanguage::Default;
}

char32_t upper_case(char32_t character, CaseLanguage language) {
    const std::span<const data::LanguageEntry> entries = language_entries(language);
    // Language exceptions are searched first, so they override the default mapping of the same
    // character.
    const auto entry = std::lower_bound(
        entries.begin(), entries.end(), character,
        [](const data::LanguageEntry& e, char32_t value) { return e.character < value; });
    if (entry != entries.end() && entry->character == character) {
        return entry->upper;
    }
    return default_upper_case(character);
}

std::u16string upper_case(std::u16string_view text, CaseLanguage language) {
    std::u16string upper;
    upper.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (is_high_surrogate(unit) && i + 1 < text.size() && is_low_surrogate(text[i + 1])) {
            // For example D801 DC00 gives 0x10000 + (1 << 10) + 0 = 0x10400, and the index moves
            // past the low unit here.
            const char32_t character =
                0x10000 + ((char32_t{unit} - 0xD800) << 10) + (char32_t{text[++i]} - 0xDC00);
            append_code_point(upper, upper_case(character, language));
        } else if (is_high_surrogate(unit) || is_low_surrogate(unit)) {
            upper.push_back(unit); // unpaired: no character to map
        } else {
            append_code_point(upper, upper_case(char32_t{unit}, language));
        }
    }
    return upper;
}

} // namespace core
