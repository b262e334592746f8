// Core's upper-case table against Qt's upper case, which the window and heartsum-cli used before
// the table: every code point, in the C locale, in Turkish and in Greek, one character for one (a
// character whose upper case is longer stays). A difference not listed below fails the test.
#include "core/upper_case.h"

#include <QLocale>
#include <QString>
#include <algorithm>
#include <gtest/gtest.h>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <vector>

namespace {

struct Difference {
    core::CaseLanguage language;
    char32_t character;
    char32_t table;
    char32_t qt;

    bool operator==(const Difference&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Difference& d) {
    const auto code = [&out](char32_t c) -> std::ostream& {
        return out << "U+" << std::hex << std::uppercase << std::setw(4) << std::setfill('0')
                   << static_cast<std::uint32_t>(c) << std::dec;
    };
    constexpr const char* kNames[] = {"Default ", "Turkic ", "Greek "};
    out << kNames[static_cast<int>(d.language)];
    code(d.character) << ": table ";
    code(d.table) << ", Qt ";
    return code(d.qt);
}

// Qt's upper case of one code point, as the program took it before the table. Built from UTF-16
// units, since QString::fromUcs4 drops U+FEFF.
char32_t qt_upper_case(const QLocale& locale, char32_t character) {
    QString text;
    if (QChar::requiresSurrogates(character)) {
        text.append(QChar::highSurrogate(character));
        text.append(QChar::lowSurrogate(character));
    } else {
        text.append(QChar(static_cast<char16_t>(character)));
    }
    const QList<uint> upper = locale.toUpper(text).toUcs4();
    return upper.size() == 1 ? upper.front() : character;
}

// Where the table and Qt are known to differ, and why.
const std::vector<Difference> kExpectedDifferences = {};

TEST(UpperCaseTable, AgreesWithQtOnEveryCodePointBarTheListedOnes) {
    const std::pair<core::CaseLanguage, QLocale> languages[] = {
        {core::CaseLanguage::Default, QLocale::c()},
        {core::CaseLanguage::Turkic, QLocale(QLocale::Turkish, QLocale::Turkey)},
        {core::CaseLanguage::Greek, QLocale(QLocale::Greek, QLocale::Greece)}};
    std::vector<Difference> differences;
    for (const auto& [language, locale] : languages) {
        for (char32_t character = 0; character <= 0x10FFFF; ++character) {
            if (QChar::isSurrogate(character)) {
                continue;
            }
            const char32_t table = core::upper_case(character, language);
            const char32_t qt = qt_upper_case(locale, character);
            if (table != qt) {
                differences.push_back({language, character, table, qt});
            }
        }
    }
    std::ostringstream listed;
    for (const Difference& d : differences) {
        listed << d << '\n';
    }
    EXPECT_EQ(differences, kExpectedDifferences) << differences.size() << " differences:\n"
                                                 << listed.str();
}

} // namespace
