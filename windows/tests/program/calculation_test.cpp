// GO and RESET as the user meets them in the window.
#include "core/verdicts.h"
#include "text.h"
#include "window_fixture.h"

namespace {

using win::MessageButtons;
using win::MessageIcon;
using win::PictureButton;

const std::wstring kMissingNames = L"Insert first and second name!";
const std::wstring kForbidden = L"Can't insert special characters or numbers in input boxes!";
const std::wstring kAttention = L"Heartsum - Attention!";

std::wstring expected_report(std::int16_t first, std::int16_t second) {
    return win::from_latin1(core::compose_report(first, second).value());
}

class Calculation : public MainWindowFixture {
protected:
    void expect_ready() {
        EXPECT_EQ(text_of(window->first_name_box()), L"");
        EXPECT_EQ(text_of(window->second_name_box()), L"");
        EXPECT_EQ(text_of(window->report()), L"");
        EXPECT_TRUE(go_enabled());
    }

    void expect_one_warning(const std::wstring& text, MessageIcon icon) {
        ASSERT_EQ(seen.message_boxes.size(), 1u);
        EXPECT_EQ(seen.message_boxes[0].text, text);
        EXPECT_EQ(seen.message_boxes[0].title, kAttention);
        EXPECT_EQ(seen.message_boxes[0].icon, icon);
        EXPECT_EQ(seen.message_boxes[0].buttons, MessageButtons::CancelTryAgainContinue);
        EXPECT_EQ(seen.message_boxes[0].owner, window->handle());
    }
};

struct ReportCase {
    std::wstring first;
    std::wstring second;
    std::wstring first_shown;
    std::wstring second_shown;
    std::int16_t first_number;
    std::int16_t second_number;
};

class Reports : public Calculation, public ::testing::WithParamInterface<ReportCase> {};

// Names are written back in capitals, the first name's number stands first, and GO locks.
TEST_P(Reports, ShowTheNamesInCapitalsAndTheirReport) {
    const ReportCase& pair = GetParam();
    enter_names_and_click_go(pair.first, pair.second);
    EXPECT_EQ(text_of(window->first_name_box()), pair.first_shown);
    EXPECT_EQ(text_of(window->second_name_box()), pair.second_shown);
    EXPECT_EQ(text_of(window->report()), expected_report(pair.first_number, pair.second_number));
    EXPECT_FALSE(go_enabled());
    EXPECT_TRUE(seen.message_boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Pairs, Reports,
                         ::testing::Values(ReportCase{L"ana", L"marko", L"ANA", L"MARKO", 3, 6},
                                           ReportCase{L"MARKO", L"ANA", L"MARKO", L"ANA", 6, 3},
                                           ReportCase{L"zoe", L"peter", L"ZOE", L"PETER", 5, 8},
                                           // A capital longer than its letter is not taken: the
                                           // ligature stays and counts as a question mark.
                                           ReportCase{L"\uFB01ona", L"ana", L"\uFB01ONA", L"ANA", 5,
                                                      3}));

class MissingNames : public Calculation,
                     public ::testing::WithParamInterface<std::pair<std::wstring, std::wstring>> {};

// A name of blanks only is as good as an empty one. The window is cleared, and the keystrokes
// that select two characters left of the caret are sent.
TEST_P(MissingNames, AreWarnedAboutWithTheStopIconAndClearTheWindow) {
    enter_names_and_click_go(GetParam().first, GetParam().second);
    expect_one_warning(kMissingNames, MessageIcon::Stop);
    expect_ready();
    EXPECT_EQ(seen.selections, std::vector{2});
}

INSTANTIATE_TEST_SUITE_P(Names, MissingNames,
                         ::testing::Values(std::pair{std::wstring(), std::wstring(L"marko")},
                                           std::pair{std::wstring(L"ana"), std::wstring()},
                                           std::pair{std::wstring(L"   "), std::wstring(L"ANA")},
                                           std::pair{std::wstring(L" "), std::wstring(L"  ")}));

TEST_F(Calculation, AForbiddenCharacterIsWarnedAboutWithoutIconAndClearsTheWindow) {
    enter_names_and_click_go(L"R2D2", L"ANA!");
    expect_one_warning(kForbidden, MessageIcon::None);
    expect_ready();
    EXPECT_TRUE(seen.selections.empty());

    // and the next valid pair is reported: a rejection withholds nothing
    enter_names_and_click_go(L"ana", L"marko");
    EXPECT_EQ(text_of(window->report()), expected_report(3, 6));
}

// The typing limit binds the user, not the program: a long name is written back whole, and
// valuing it overflows, which leaves no report and GO locked, without a word.
TEST_F(Calculation, ANameLongerThanTheTypingLimitIsWrittenBackWholeAndOverflowsSilently) {
    type_into(window->first_name_box(), std::wstring(30, L'a'));
    EXPECT_EQ(text_of(window->first_name_box()), std::wstring(25, L'a'));

    SetWindowTextW(window->first_name_box(), std::wstring(600, L'?').c_str());
    type_into(window->second_name_box(), L"ana");
    click(PictureButton::Go);
    EXPECT_EQ(text_of(window->first_name_box()), std::wstring(600, L'?'));
    EXPECT_EQ(text_of(window->report()), L"");
    EXPECT_FALSE(go_enabled());
    EXPECT_TRUE(seen.message_boxes.empty());
    EXPECT_TRUE(seen.ends.empty());
}

TEST_F(Calculation, GoTakesNoClicksAfterAReportUntilReset) {
    enter_names_and_click_go(L"ANA", L"MARKO");
    SetWindowTextW(window->first_name_box(), L"ZOE");
    SetWindowTextW(window->second_name_box(), L"MARY");
    click(PictureButton::Go);
    SendMessageW(window->handle(), WM_COMMAND, MAKEWPARAM(0, BN_CLICKED),
                 reinterpret_cast<LPARAM>(window->button(PictureButton::Go)));
    EXPECT_EQ(text_of(window->report()), expected_report(3, 6));
    EXPECT_EQ(text_of(window->first_name_box()), L"ZOE");

    click(PictureButton::Reset);
    enter_names_and_click_go(L"ZOE", L"MARY");
    EXPECT_EQ(text_of(window->report()), expected_report(5, 7));
}

class ResetInEveryState : public Calculation, public ::testing::WithParamInterface<int> {};

TEST_P(ResetInEveryState, EmptiesEverythingEnablesGoAndFocusesTheFirstName) {
    switch (GetParam()) {
    case 1:
        type_names(L"ANA", L"MARKO");
        break;
    case 2:
        enter_names_and_click_go(L"ANA", L"MARKO");
        break;
    case 3:
        enter_names_and_click_go(L"A1", L"B");
        break;
    default:
        break;
    }
    SetFocus(window->second_name_box());
    click(PictureButton::Reset);
    expect_ready();
    EXPECT_EQ(GetFocus(), window->first_name_box());
}

// Fresh, names typed, a report shown, after a rejection.
INSTANTIATE_TEST_SUITE_P(States, ResetInEveryState, ::testing::Range(0, 4));

// RESET traps nothing of its own: a focus that cannot be given is an untrapped run-time error.
TEST_F(Calculation, ResetThatCannotFocusTheFirstNameEndsWithTheStandardMessage) {
    EnableWindow(window->first_name_box(), FALSE);
    click(PictureButton::Reset);
    ASSERT_EQ(seen.message_boxes.size(), 1u);
    EXPECT_EQ(seen.message_boxes[0].text,
              L"Run-time error '5':\r\n\r\nInvalid procedure call or argument");
    EXPECT_EQ(seen.message_boxes[0].title, L"Heartsum");
    EXPECT_EQ(seen.message_boxes[0].icon, MessageIcon::Stop);
    EXPECT_EQ(seen.ends, std::vector{win::ExitStatus::Failure});
}

TEST_F(Calculation, ClicksOnTheCreditAndTheMethodCaptionChangeNothing) {
    type_names(L"ANA", L"MARKO");
    click(PictureButton::Credit);
    click(PictureButton::Method);
    EXPECT_EQ(text_of(window->first_name_box()), L"ANA");
    EXPECT_EQ(text_of(window->report()), L"");
    EXPECT_TRUE(go_enabled());
    EXPECT_TRUE(seen.message_boxes.empty());
}

} // namespace

namespace {

std::wstring user_locale() {
    std::wstring name(LOCALE_NAME_MAX_LENGTH, L'\0');
    name.resize(
        static_cast<std::size_t>(GetUserDefaultLocaleName(name.data(), LOCALE_NAME_MAX_LENGTH)) -
        1);
    return name;
}

// Upper case follows the language of the user's locale: in Turkish the capital of i has a dot
// (which Windows-1252 cannot hold, so it counts as a question mark). CTest runs this once more
// with a Turkish locale.
TEST_F(Calculation, UpperCaseFollowsTheLanguageOfTheUsersLocale) {
    const bool turkish = user_locale().starts_with(L"tr");
    enter_names_and_click_go(L"ali", L"ana");
    EXPECT_EQ(text_of(window->first_name_box()), turkish ? L"AL\u0130" : L"ALI");
    const std::wstring as_valued = turkish ? L"AL?" : L"ALI";
    click(PictureButton::Reset);
    enter_names_and_click_go(as_valued, L"ana");
    const std::wstring expected = text_of(window->report());
    EXPECT_FALSE(expected.empty());
    click(PictureButton::Reset);
    enter_names_and_click_go(L"ali", L"ana");
    EXPECT_EQ(text_of(window->report()), expected);
}

} // namespace
