#include "core/verdicts.h"
#include "support/main_window_fixture.h"

#include <algorithm>

namespace {

const QString kMissingNames = QStringLiteral("Insert first and second name!");
const QString kForbidden =
    QStringLiteral("Can't insert special characters or numbers in input boxes!");
const QString kAttention = QStringLiteral("Heartsum - Attention!");

QString expected_report(std::int16_t first, std::int16_t second) {
    return QString::fromLatin1(core::compose_report(first, second).value());
}

class CalculationFlow : public MainWindowFixture {
protected:
    void expect_ready() {
        EXPECT_TRUE(ime.text().isEmpty());
        EXPECT_TRUE(prezime.text().isEmpty());
        EXPECT_TRUE(report.text().isEmpty());
        EXPECT_TRUE(Calculate.isEnabled());
        EXPECT_EQ(state.first_number, 0);
        EXPECT_EQ(state.second_number, 0);
    }
};

TEST_F(CalculationFlow, AMissingNameIsWarnedAboutAndClearsTheWindow) {
    enter_names_and_click_go(QString(), QStringLiteral("marko"));
    ASSERT_EQ(seams.message_boxes.size(), 1u);
    EXPECT_EQ(seams.message_boxes[0].text, kMissingNames);
    EXPECT_EQ(seams.message_boxes[0].title, kAttention);
    EXPECT_EQ(seams.message_boxes[0].style, 22);
    expect_ready();
}

TEST_F(CalculationFlow, LowerCaseNamesAreWrittenBackInCapitalsAndReported) {
    enter_names_and_click_go(QStringLiteral("ana"), QStringLiteral("marko"));
    EXPECT_EQ(ime.text(), QStringLiteral("ANA"));
    EXPECT_EQ(prezime.text(), QStringLiteral("MARKO"));
    EXPECT_EQ(state.first_number, 3);
    EXPECT_EQ(state.second_number, 6);
    EXPECT_EQ(report.text(), expected_report(3, 6));
    EXPECT_FALSE(Calculate.isEnabled());
    EXPECT_TRUE(seams.message_boxes.empty());
}

TEST_F(CalculationFlow, TheFirstNamesNumberStandsFirst) {
    enter_names_and_click_go(QStringLiteral("MARKO"), QStringLiteral("ANA"));
    EXPECT_EQ(report.text(), expected_report(6, 3));
}

TEST_F(CalculationFlow, NamesOfBlanksGiveNoReportAndKeepGoDisabledUntilReset) {
    enter_names_and_click_go(QStringLiteral("   "), QStringLiteral(" "));
    EXPECT_TRUE(seams.message_boxes.empty());
    EXPECT_TRUE(report.text().isEmpty());
    EXPECT_FALSE(Calculate.isEnabled());

    click(reset);
    EXPECT_TRUE(Calculate.isEnabled());
}

TEST_F(CalculationFlow, AForbiddenCharacterIsWarnedAboutOnceAndClearsTheWindow) {
    enter_names_and_click_go(QStringLiteral("R2D2"), QStringLiteral("ANA!"));
    ASSERT_EQ(seams.message_boxes.size(), 1u);
    EXPECT_EQ(seams.message_boxes[0].text, kForbidden);
    EXPECT_EQ(seams.message_boxes[0].title, kAttention);
    EXPECT_EQ(seams.message_boxes[0].style, 6);
    EXPECT_EQ(state.input_rejected, 0);
    expect_ready();
}

// A rejected input must not swallow the report of the next valid GO.
TEST_F(CalculationFlow, ValidNamesAfterARejectionAreReported) {
    enter_names_and_click_go(QStringLiteral("R2D2"), QStringLiteral("ANA"));
    enter_names_and_click_go(QStringLiteral("ana"), QStringLiteral("marko"));
    EXPECT_EQ(report.text(), expected_report(3, 6));
    EXPECT_FALSE(Calculate.isEnabled());
}

TEST_F(CalculationFlow, ValidNamesAfterARejectionAndAMissingNameAreReported) {
    enter_names_and_click_go(QStringLiteral("ANA"), QStringLiteral("@"));
    enter_names_and_click_go(QStringLiteral("ANA"), QString());
    enter_names_and_click_go(QStringLiteral("zoe"), QStringLiteral("peter"));
    EXPECT_EQ(report.text(), expected_report(5, 8));
    EXPECT_EQ(seams.message_boxes.size(), 2u);
}

TEST_F(CalculationFlow, GoTakesNoClicksAfterAReportUntilReset) {
    enter_names_and_click_go(QStringLiteral("ANA"), QStringLiteral("MARKO"));
    const QString shown = report.text();

    type_names(QStringLiteral("ZOE"), QStringLiteral("MARY"));
    click(Calculate);
    EXPECT_EQ(report.text(), shown);
    EXPECT_EQ(state.first_number, 3);

    click(reset);
    enter_names_and_click_go(QStringLiteral("ZOE"), QStringLiteral("MARY"));
    EXPECT_EQ(report.text(), expected_report(5, 7));
}

class ResetInEveryState : public CalculationFlow,
                          public ::testing::WithParamInterface<std::string> {
protected:
    void reach(const std::string& which) {
        if (which == "names typed") {
            type_names(QStringLiteral("ANA"), QStringLiteral("MARKO"));
        } else if (which == "report shown") {
            enter_names_and_click_go(QStringLiteral("ANA"), QStringLiteral("MARKO"));
        } else if (which == "blank names calculated") {
            enter_names_and_click_go(QStringLiteral(" "), QStringLiteral(" "));
        } else if (which == "after a rejection") {
            enter_names_and_click_go(QStringLiteral("A1"), QStringLiteral("B"));
        }
    }
};

TEST_P(ResetInEveryState, EmptiesEverythingEnablesGoAndFocusesTheFirstName) {
    reach(GetParam());
    prezime.setFocus();
    click(reset);
    expect_ready();
    EXPECT_EQ(state.first_sum, 0);
    EXPECT_EQ(state.second_sum, 0);
    EXPECT_TRUE(ime.hasFocus());
}

INSTANTIATE_TEST_SUITE_P(States, ResetInEveryState,
                         ::testing::Values("fresh", "names typed", "report shown",
                                           "blank names calculated", "after a rejection"),
                         [](const ::testing::TestParamInfo<std::string>& case_info) {
                             std::string name = case_info.param;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

// RESET traps nothing of its own: a focus that cannot be given is an untrapped run-time error.
TEST_F(CalculationFlow, ResetThatCannotFocusTheFirstNameEndsWithTheStandardMessage) {
    ime.setEnabled(false);
    click(reset);
    ASSERT_EQ(seams.message_boxes.size(), 1u);
    EXPECT_EQ(seams.message_boxes[0].text,
              QStringLiteral("Run-time error '5':\n\nInvalid procedure call or argument"));
    EXPECT_EQ(seams.ends, std::vector{platform::ExitStatus::Failure});
}

} // namespace
