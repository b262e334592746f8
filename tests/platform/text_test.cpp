#include "platform/text.h"
#include "support/name_codes.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

struct UpperCaseCase {
    const char16_t* text;
    const char16_t* upper;
};

void PrintTo(const UpperCaseCase& c, std::ostream* out) {
    *out << QString::fromUtf16(c.text).toStdString() << " -> "
         << QString::fromUtf16(c.upper).toStdString();
}

class UpperCase : public ::testing::TestWithParam<UpperCaseCase> {};

TEST_P(UpperCase, OneCharacterForOne) {
    EXPECT_EQ(platform::upper_case(QString::fromUtf16(GetParam().text)),
              QString::fromUtf16(GetParam().upper));
}

INSTANTIATE_TEST_SUITE_P(
    Characters, UpperCase,
    ::testing::Values(
        UpperCaseCase{u"ana marko", u"ANA MARKO"}, UpperCaseCase{u"\u00E9mile", u"\u00C9MILE"},
        // Their upper case is longer: sharp s, the fi ligature, n after apostrophe,
        // iota with dialytika and tonos.
        UpperCaseCase{u"stra\u00DFe", u"STRA\u00DFE"}, UpperCaseCase{u"\uFB01ne", u"\uFB01NE"},
        UpperCaseCase{u"\u0149a", u"\u0149A"}, UpperCaseCase{u"\u0390", u"\u0390"},
        UpperCaseCase{u"\u01C6", u"\u01C4"},               // dz with caron: one letter
        UpperCaseCase{u"\uFEFF\uFEFFa", u"\uFEFF\uFEFFA"}, // zero-width no-break space
        UpperCaseCase{u"\U00010428", u"\U00010400"},       // outside the 16-bit plane
        UpperCaseCase{u"\xD801"
                      u"a",
                      u"\xD801"
                      u"A"})); // a lone surrogate stays

// The default locale stands in for the user's, which the program reads from the environment.
class InTurkish : public ::testing::Test {
protected:
    InTurkish() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }
    ~InTurkish() override { QLocale::setDefault(QLocale::system()); }
};

TEST_F(InTurkish, TheDottedIFollowsTheLocale) {
    EXPECT_EQ(platform::upper_case(QStringLiteral("ali")), QStringLiteral("AL\u0130"));
    EXPECT_EQ(name_codes(QStringLiteral("ali")), (std::vector<std::int16_t>{65, 76, 63}));
}

} // namespace
