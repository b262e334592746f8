/*
 * Runs the main window's GO and RESET flow through real clicks and key presses, while the
 * fixture's seams record message boxes and program ends. Each case checks what the window shows
 * afterwards: names written back in capitals, or the report core::compose_report builds from both
 * names' numbers. It also checks that missing, blank or forbidden input raises exactly one warning
 * box, and that GO stays disabled after a report until RESET clears the boxes and focuses the
 * first name.
 */
#include "core/verdicts.h"
#include "platform/text_box.h"
#include "support/main_window_fixture.h"
#include "support/name_pair.h"

#include <algorithm>

namespace {

const QString kMissingNames = QStringLiteral("Insert first and second name!");
const QString kForbidden =
    QStringLiteral("Can't insert special characters or numbers in input boxes!");
const QString kAttention = QStringLiteral("Heartsum - Attention!");

// Takes the wording from core rather than repeating it here; the arguments are the numbers each
// name values to, such as 3 for ANA and 6 for MARKO.
QString expected_report(std::int16_t first, std::int16_t second) {
    return QString::fromLatin1(core::compose_report(first, second).value());
}

class CalculationFlow : public MainWindowFixture {
protected:
    // The state a warning or RESET leaves: all three texts empty and GO clickable again.
    void expect_ready() {
        EXPECT_TRUE(first_name_box.text().isEmpty());
        EXPECT_TRUE(second_name_box.text().isEmpty());
        EXPECT_TRUE(report_label.text().isEmpty());
        EXPECT_TRUE(go_button.isEnabled());
    }
};

TEST_F(CalculationFlow, AMissingNameIsWarnedAboutAndClearsTheWindow) {
    enter_names_and_click_go(QString(), QStringLiteral("marko"));
    // ASSERT ends the case here unless exactly one box was recorded, so index 0 below is valid.
    ASSERT_EQ(seams.message_boxes.size(), 1u);
    EXPECT_EQ(seams.message_boxes[0].text, kMissingNames);
    EXPECT_EQ(seams.message_boxes[0].title, kAttention);
    EXPECT_EQ(seams.message_boxes[0].style, kStopCancelTryAgainContinue);
    expect_ready();
}

TEST_F(CalculationFlow, LowerCaseNamesAreWrittenBackInCapitalsAndReported) {
    enter_names_and_click_go(QStringLiteral("ana"), QStringLiteral("marko"));
    EXPECT_EQ(first_name_box.text(), QStringLiteral("ANA"));
    EXPECT_EQ(second_name_box.text(), QStringLiteral("MARKO"));
    EXPECT_EQ(report_label.text(), expected_report(3, 6));
    // GO turns itself off once a report is shown.
    EXPECT_FALSE(go_button.isEnabled());
    EXPECT_TRUE(seams.message_boxes.empty());
}

TEST_F(CalculationFlow, TheFirstNamesNumberStandsFirst) {
    enter_names_and_click_go(QStringLiteral("MARKO"), QStringLiteral("ANA"));
    EXPECT_EQ(report_label.text(), expected_report(6, 3));
}

class BlankNames : public CalculationFlow, public ::testing::WithParamInterface<NamePair> {};

// A name of blanks only is as good as an empty one: without the warning, GO would do nothing.
TEST_P(BlankNames, AreWarnedAboutAsMissing) {
    // Blank names go in through the same typing path as real ones, so the window itself must treat
    // blanks as missing.
    enter_names_and_click_go(QString::fromUtf16(GetParam().first),
                             QString::fromUtf16(GetParam().second));
    ASSERT_EQ(seams.message_boxes.size(), 1u);
    EXPECT_EQ(seams.message_boxes[0].text, kMissingNames);
    EXPECT_EQ(seams.message_boxes[0].style, kStopCancelTryAgainContinue);
    expect_ready();
}

INSTANTIATE_TEST_SUITE_P(Names, BlankNames,
                         ::testing::Values(NamePair{u"   ", u"ANA"}, NamePair{u"ANA", u" "},
                                           NamePair{u" ", u"  "}));

// Upper case never makes a name longer: the ligature stays and counts as a question mark (63).
TEST_F(CalculationFlow, UpperCaseKeepsCharactersWhoseCapitalsAreLonger) {
    // type_characters is needed because QTest::keyClicks takes ASCII only.
    type_characters(first_name_box, QStringLiteral("\uFB01ona"));
    QTest::keyClicks(&second_name_box, QStringLiteral("ana"));
    click(go_button);
    EXPECT_EQ(first_name_box.text(), QStringLiteral("\uFB01ONA"));
    EXPECT_EQ(report_label.text(), expected_report(5, 3));

    click(reset_button);
    // Sharp s stays itself under upper case too, but here the whole name is refused as holding a
    // forbidden character instead of being valued.
    type_characters(first_name_box, QStringLiteral("stra\u00DFe"));
    QTest::keyClicks(&second_name_box, QStringLiteral("ana"));
    click(go_button);
    ASSERT_EQ(seams.message_boxes.size(), 1u);
    EXPECT_EQ(seams.message_boxes[0].text, kForbidden);
}

// The typing limit binds the user, not the program: a long name is written back whole, and
// valuing it overflows, which leaves the figures reached, no number and no report.
TEST_F(CalculationFlow, ANameLongerThanTheTypingLimitIsWrittenBackWhole) {
    // Thirty typed characters stop at 25, the typing limit of the name boxes.
    QTest::keyClicks(&first_name_box, QString(30, u'a'));
    EXPECT_EQ(first_name_box.text().size(), 25);

    // set_text writes as the program does, past the limit; 600 question marks are enough to
    // overflow the valuing.
    platform::set_text(first_name_box, QString(600, u'?'));
    QTest::keyClicks(&second_name_box, QStringLiteral("ana"));
    click(go_button);
    EXPECT_EQ(first_name_box.text(), QString(600, u'?'));
    // Overflow gives neither a report nor a warning box, yet GO is still disabled.
    EXPECT_TRUE(report_label.text().isEmpty());
    EXPECT_FALSE(go_button.isEnabled());
    EXPECT_TRUE(seams.message_boxes.empty());
}

TEST_F(CalculationFlow, AForbiddenCharacterIsWarnedAboutOnceAndClearsTheWindow) {
    // Both names are bad, but only one box is recorded; its style has no stop icon, unlike the
    // missing-name warning.
    enter_names_and_click_go(QStringLiteral("R2D2"), QStringLiteral("ANA!"));
    ASSERT_EQ(seams.message_boxes.size(), 1u);
    EXPECT_EQ(seams.message_boxes[0].text, kForbidden);
    EXPECT_EQ(seams.message_boxes[0].title, kAttention);
    EXPECT_EQ(seams.message_boxes[0].style, kCancelTryAgainContinue);
    expect_ready();
}

// A rejected input must not swallow the report of the next valid GO.
TEST_F(CalculationFlow, ValidNamesAfterARejectionAreReported) {
    // The rejection clears the window, so the second call types into empty boxes and GO is enabled
    // again.
    enter_names_and_click_go(QStringLiteral("R2D2"), QStringLiteral("ANA"));
    enter_names_and_click_go(QStringLiteral("ana"), QStringLiteral("marko"));
    EXPECT_EQ(report_label.text(), expected_report(3, 6));
    EXPECT_FALSE(go_button.isEnabled());
}

TEST_F(CalculationFlow, ValidNamesAfterARejectionAndAMissingNameAreReported) {
    enter_names_and_click_go(QStringLiteral("ANA"), QStringLiteral("@"));
    enter_names_and_click_go(QStringLiteral("ANA"), QString());
    enter_names_and_click_go(QStringLiteral("zoe"), QStringLiteral("peter"));
    EXPECT_EQ(report_label.text(), expected_report(5, 8));
    // One box for the forbidden @ and one for the missing second name; the valid pair adds none.
    EXPECT_EQ(seams.message_boxes.size(), 2u);
}

TEST_F(CalculationFlow, GoTakesNoClicksAfterAReportUntilReset) {
    enter_names_and_click_go(QStringLiteral("ANA"), QStringLiteral("MARKO"));
    const QString shown = report_label.text();

    // GO is disabled after a report, so this click reaches nothing and the report shown stays.
    type_names(QStringLiteral("ZOE"), QStringLiteral("MARY"));
    click(go_button);
    EXPECT_EQ(report_label.text(), shown);

    click(reset_button);
    enter_names_and_click_go(QStringLiteral("ZOE"), QStringLiteral("MARY"));
    EXPECT_EQ(report_label.text(), expected_report(5, 7));
}

class ResetInEveryState : public CalculationFlow,
                          public ::testing::WithParamInterface<std::string> {
protected:
    // A name matching none of these, such as fresh, does nothing and leaves the window as the
    // fixture made it.
    void reach(const std::string& which) {
        if (which == "names typed") {
            type_names(QStringLiteral("ANA"), QStringLiteral("MARKO"));
        } else if (which == "report shown") {
            enter_names_and_click_go(QStringLiteral("ANA"), QStringLiteral("MARKO"));
        } else if (which == "blank names given") {
            enter_names_and_click_go(QStringLiteral(" "), QStringLiteral(" "));
        } else if (which == "after a rejection") {
            enter_names_and_click_go(QStringLiteral("A1"), QStringLiteral("B"));
        }
    }
};

TEST_P(ResetInEveryState, EmptiesEverythingEnablesGoAndFocusesTheFirstName) {
    reach(GetParam());
    // Focus is moved away first, so the check below shows that RESET itself gave focus to the
    // first name.
    second_name_box.setFocus();
    click(reset_button);
    expect_ready();
    EXPECT_TRUE(first_name_box.hasFocus());
}

INSTANTIATE_TEST_SUITE_P(States, ResetInEveryState,
                         ::testing::Values("fresh", "names typed", "report shown",
                                           "blank names given", "after a rejection"),
                         [](const ::testing::TestParamInfo<std::string>& case_info) {
                             // Spaces are not allowed in gtest parameter names, so each one
                             // becomes an underscore.
                             std::string name = case_info.param;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

// RESET traps nothing of its own: a focus that cannot be given is an untrapped run-time error.
TEST_F(CalculationFlow, ResetThatCannotFocusTheFirstNameEndsWithTheStandardMessage) {
    // A disabled box cannot take focus, which the window reports as run-time error 5: the standard
    // message box followed by a failing program end.
    first_name_box.setEnabled(false);
    click(reset_button);
    ASSERT_EQ(seams.message_boxes.size(), 1u);
    EXPECT_EQ(seams.message_boxes[0].text,
              QStringLiteral("Run-time error '5':\n\nInvalid procedure call or argument"));
    EXPECT_EQ(seams.ends, std::vector{platform::ExitStatus::Failure});
}

} // namespace
