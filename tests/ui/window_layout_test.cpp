/*
 * Checks the main window's fixed 500 x 500 frame, flags, background and every control's class,
 * place, font and palette, then how the keyboard, the focus and assistive technology reach those
 * controls. Report layout is judged from rendered pixels: text_bands finds the rows that hold
 * white text, and line spacing from the label's font turns them into counts of lines. The centring
 * arithmetic of centred_frame_position is checked with fixed screens and frames, then against the
 * live window. Last comes the splash window's shape and picture.
 */
#include "core/verdicts.h"
#include "support/main_window_fixture.h"
#include "ui/splash_window.h"
#include "ui/window_placement.h"

#include <QAccessible>
#include <QClipboard>
#include <QFontInfo>
#include <QScreen>
#include <QWindow>

namespace {

class WindowLayout : public MainWindowFixture {
public:
    // Converted to RGB32 so comparisons with decoded JPEG files do not depend on the grab's pixel
    // format.
    QImage rendered() { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST_F(WindowLayout, MainWindowIsAFixedFiveHundredSquareWithMinimiseAndClose) {
    EXPECT_EQ(window.objectName(), QStringLiteral("heartsum"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Heartsum by Quillmoor"));
    EXPECT_EQ(window.size(), QSize(500, 500));
    EXPECT_EQ(window.minimumSize(), QSize(500, 500));
    EXPECT_EQ(window.maximumSize(), QSize(500, 500));
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(window.windowType(), Qt::Window);
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(window.windowIcon().availableSizes().contains(QSize(32, 32)));
}

TEST_F(WindowLayout, BackgroundPictureCoversTheWindowUnscaled) {
    const QImage background =
        PictureFolder::shipped(QStringLiteral("SCREEN.JPG")).convertToFormat(QImage::Format_RGB32);
    const QImage shown = rendered();
    // The four corners, a point of bare surface and one inside the title area; equal pixels there
    // mean the picture is drawn at 1:1 from the top-left.
    for (const QPoint point : {QPoint(0, 0), QPoint(499, 0), QPoint(0, 499), QPoint(499, 499),
                               QPoint(300, 450), QPoint(100, 100)}) {
        EXPECT_EQ(shown.pixel(point), background.pixel(point)) << point.x() << "," << point.y();
    }
}

struct ControlPlace {
    const char* name;
    const char* class_name;
    QRect rectangle;
};

TEST_F(WindowLayout, EveryControlHasItsKindAndPlace) {
    const ControlPlace places[] = {
        {"reset", "PictureButton", {26, 354, 43, 15}},
        {"pvorn", "PictureButton", {39, 381, 195, 70}},
        {"based", "PictureButton", {11, 460, 248, 25}},
        {"Calculate", "PictureButton", {428, 159, 56, 55}},
        {"prezime", "QLineEdit", {152, 192, 265, 19}},
        {"ime", "QLineEdit", {152, 160, 265, 19}},
        {"report", "QLabel", {24, 252, 457, 93}},
    };
    for (const ControlPlace& place : places) {
        // Controls are found by object name, and the class must match exactly, so a subclass would
        // fail.
        const auto* control = window.findChild<QWidget*>(QString::fromLatin1(place.name));
        ASSERT_NE(control, nullptr) << place.name;
        EXPECT_STREQ(control->metaObject()->className(), place.class_name);
        EXPECT_EQ(control->geometry(), place.rectangle) << place.name;
    }
}

TEST_F(WindowLayout, PictureButtonsShowTheirNormalPicturesAtTheirExactSize) {
    const std::pair<PictureButton*, const char*> buttons[] = {{&go_button, "GO1.JPG"},
                                                              {&reset_button, "RESET1.JPG"},
                                                              {&credit_button, "VORN-1.JPG"},
                                                              {&method_button, "BASEDON1.JPG"}};
    for (const auto& [button, file_name] : buttons) {
        const QImage normal = PictureFolder::shipped(QString::fromLatin1(file_name));
        EXPECT_EQ(button->picture().toImage().convertToFormat(QImage::Format_RGB32),
                  normal.convertToFormat(QImage::Format_RGB32))
            << file_name;
        EXPECT_EQ(button->size(), normal.size()) << file_name;
        // Equal minimum and maximum sizes pin each button to its picture's size.
        EXPECT_EQ(button->minimumSize(), button->maximumSize());
        EXPECT_EQ(button->focusPolicy(), Qt::TabFocus);
        EXPECT_EQ(button->cursor().shape(), Qt::ArrowCursor);
    }
}

TEST_F(WindowLayout, DisabledGoLooksExactlyLikeEnabledGo) {
    const QImage enabled = go_button.grab().toImage();
    go_button.setEnabled(false);
    // The whole grab must match: disabling GO may not grey or dim its picture.
    EXPECT_EQ(go_button.grab().toImage(), enabled);
}

TEST_F(WindowLayout, NameBoxesAreBoldFifteenPixelWhiteOnRose) {
    for (const QLineEdit* box : {&first_name_box, &second_name_box}) {
        EXPECT_EQ(box->font().pixelSize(), 15);
        EXPECT_TRUE(box->font().bold());
        const QString family = QFontInfo(box->font()).family();
        // Either family is accepted, whichever the platform resolves the requested font to.
        EXPECT_TRUE(family == u"Arial" || family == u"Liberation Sans") << family.toStdString();
        EXPECT_EQ(box->palette().color(QPalette::Base), QColor(0xB1, 0x5A, 0x7C));
        EXPECT_EQ(box->palette().color(QPalette::Text), QColor(Qt::white));
        EXPECT_EQ(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        EXPECT_FALSE(box->hasFrame());
        EXPECT_EQ(box->maxLength(), 25);
    }
}

TEST_F(WindowLayout, ReportIsTransparentWhiteThirteenPixelTextFromTheTopLeft) {
    EXPECT_EQ(report_label.font().pixelSize(), 13);
    EXPECT_FALSE(report_label.font().bold());
    EXPECT_EQ(report_label.palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_FALSE(report_label.autoFillBackground());
    EXPECT_TRUE(report_label.wordWrap());
    EXPECT_EQ(report_label.alignment(), Qt::AlignLeft | Qt::AlignTop);
}

TEST_F(WindowLayout, ANameBoxTakesTwentyFiveCharactersTypedOrPasted) {
    // Typing 26 letters leaves the first 25.
    QTest::keyClicks(&first_name_box, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    EXPECT_EQ(first_name_box.text(), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"));

    // A 31-character paste is cut to 25 as well.
    QApplication::clipboard()->setText(QStringLiteral("0123456789012345678901234567890"));
    second_name_box.setFocus();
    second_name_box.paste();
    EXPECT_EQ(second_name_box.text().size(), 25);
}

// Nobody puts the focus anywhere by hand: what the user types first must land in ime.
TEST_F(WindowLayout, TheTypingCursorStartsInTheFirstNameBox) {
    EXPECT_EQ(QApplication::focusWidget(), &first_name_box);
    // Keys go to the window handle, so they land wherever the focus already is; Qt::Key values are
    // upper-case codes, and without Shift they type lower case.
    for (const char letter : std::string_view("ana")) {
        QTest::keyClick(window.windowHandle(), static_cast<Qt::Key>(std::toupper(letter)),
                        Qt::NoModifier);
    }
    EXPECT_EQ(first_name_box.text(), QStringLiteral("ana"));
}

TEST_F(WindowLayout, TabGoesThroughTheBoxesThenGoCaptionCreditAndReset) {
    first_name_box.setFocus();
    QStringList visited;
    // Six presses of Tab run the whole cycle of six stops and come back to ime.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(visited, (QStringList{"prezime", "Calculate", "based", "pvorn", "reset", "ime"}));
}

TEST_F(WindowLayout, ScreenReadersGetNamesForButtonsAndBoxesAndTheReportsOwnText) {
    for (const QWidget* control :
         std::initializer_list<const QWidget*>{&go_button, &reset_button, &credit_button,
                                               &method_button, &first_name_box, &second_name_box}) {
        EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();
    }
    // The report has no accessible name of its own, so a screen reader reads its text.
    EXPECT_TRUE(report_label.accessibleName().isEmpty());
    QAccessibleInterface* go = QAccessible::queryAccessibleInterface(&go_button);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->role(), QAccessible::Button);
}

QAccessibleActionInterface& accessible_actions(PictureButton& button) {
    return *QAccessible::queryAccessibleInterface(&button)->actionInterface();
}

// The standard press action; doAction with it clicks the button after a short delay, so results
// are awaited.
const QString kPress = QAccessibleActionInterface::pressAction();

// A screen-reader user presses GO and RESET through the accessible press action, which clicks a
// moment later, as it does any Qt button; a disabled GO offers no press and ignores one.
TEST_F(WindowLayout, AssistiveTechnologyPressesTheButtonsLikeAClick) {
    type_names(QStringLiteral("ana"), QStringLiteral("marko"));
    ASSERT_TRUE(accessible_actions(go_button).actionNames().contains(kPress));
    accessible_actions(go_button).doAction(kPress);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !report_label.text().isEmpty(); }));
    EXPECT_EQ(report_label.text(), QString::fromLatin1(*core::compose_report(3, 6)));
    EXPECT_FALSE(go_button.isEnabled());

    // A disabled GO lists no press, and the press sent anyway leaves the report unchanged after
    // 300 ms.
    EXPECT_FALSE(accessible_actions(go_button).actionNames().contains(kPress));
    type_names(QStringLiteral("zoe"), QStringLiteral("mary"));
    accessible_actions(go_button).doAction(kPress);
    QTest::qWait(300);
    EXPECT_EQ(report_label.text(), QString::fromLatin1(*core::compose_report(3, 6)));

    // RESET's press clears the report and unlocks GO, which is awaited because the click comes
    // later.
    accessible_actions(reset_button).doAction(kPress);
    EXPECT_TRUE(QTest::qWaitFor([&] { return report_label.text().isEmpty(); }));
    EXPECT_TRUE(go_button.isEnabled());
    EXPECT_TRUE(seams.message_boxes.empty());
}

// The press clicks only after a moment: GO locked in between takes no action.
TEST_F(WindowLayout, APressThatArrivesAfterGoIsLockedDoesNothing) {
    type_names(QStringLiteral("ana"), QStringLiteral("marko"));
    accessible_actions(go_button).doAction(kPress);
    // GO is locked between the press and its delayed click, so the click does nothing: the report
    // stays empty and the names stay.
    go_button.setEnabled(false);
    QTest::qWait(300);
    EXPECT_TRUE(report_label.text().isEmpty());
    EXPECT_EQ(first_name_box.text(), QStringLiteral("ana"));
}

// A picture button takes the focus from Tab but acts on no key: none clicks it, none moves on.
TEST_F(WindowLayout, NoKeyActsOnAPictureButton) {
    type_names(QStringLiteral("ana"), QStringLiteral("marko"));
    for (PictureButton* button : {&go_button, &reset_button}) {
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Select,
                                  Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
            // Focus is set again before every key so a key that moved it would be caught on that
            // key, with its code in the message.
            button->setFocus(Qt::TabFocusReason);
            QTest::keyClick(button, key);
            EXPECT_EQ(QApplication::focusWidget(), button) << static_cast<int>(key);
        }
    }
    // The wait lets any delayed click arrive before the checks.
    QTest::qWait(300);
    EXPECT_EQ(first_name_box.text(), QStringLiteral("ana"));
    EXPECT_TRUE(report_label.text().isEmpty());
    EXPECT_TRUE(seams.message_boxes.empty());
}

// Rows of the report's rectangle that hold white text, as runs of rows; a gap of a row or two
// (between a descender and the next line's cap height) does not split a run.
std::vector<std::pair<int, int>> text_bands(const QImage& area) {
    std::vector<std::pair<int, int>> bands;
    for (int y = 0; y < area.height(); ++y) {
        bool has_text = false;
        for (int x = 0; x < area.width() && !has_text; ++x) {
            const QColor colour = area.pixelColor(x, y);
            // A pixel counts as text when all three channels are above 200, which the rose
            // background does not reach.
            has_text = std::min({colour.red(), colour.green(), colour.blue()}) > 200;
        }
        if (!has_text) {
            continue;
        }
        // A row within 3 of the band's last row joins it: rows 5 to 14 then 16 make one band, but
        // a text row at 18 starts a new one.
        if (!bands.empty() && y - bands.back().second <= 3) {
            bands.back().second = y;
        } else {
            bands.emplace_back(y, y);
        }
    }
    return bands;
}

TEST_F(WindowLayout, TheReportShowsTheLeadInAnEmptyLineAndTheVerdict) {
    enter_names_and_click_go(QStringLiteral("T"), QStringLiteral("E")); // 8 and 9: a short verdict
    ASSERT_EQ(report_label.text(), QString::fromLatin1(*core::compose_report(8, 9)));
    const auto bands = text_bands(rendered().copy(report_label.geometry()));
    // Exactly two bands: the lead-in, and a verdict of a single line.
    ASSERT_EQ(bands.size(), 2u) << "the lead-in and a one-line verdict";
    const int line = QFontMetrics(report_label.font()).lineSpacing();
    EXPECT_LE(bands[0].first, line) << "text starts at the top";
    // The verdict starts at least two line spacings below the lead-in, allowing one pixel of
    // rounding, which leaves room for the empty line.
    EXPECT_GE(bands[1].first - bands[0].first, 2 * line - 1) << "an empty line between";
}

TEST_F(WindowLayout, ALongVerdictWrapsWithinTheLabel) {
    enter_names_and_click_go(QStringLiteral("L"), QStringLiteral("L")); // 7 and 7: the longest
    ASSERT_EQ(report_label.text(), QString::fromLatin1(*core::compose_report(7, 7)));
    const auto bands = text_bands(rendered().copy(report_label.geometry()));
    ASSERT_GE(bands.size(), 2u);
    const int line = QFontMetrics(report_label.font()).lineSpacing();
    // From the verdict's first row to the last text row spans at least three line spacings, which
    // takes four lines of text.
    EXPECT_GE(bands.back().second - bands[1].first, 3 * line) << "four lines of verdict";
    // Wrapping must not grow the label past its 457 x 93 place.
    EXPECT_EQ(report_label.size(), QSize(457, 93));
}

struct CentringCase {
    const char* name;
    QRect screen_area;
    QMargins frame;
    QPoint frame_top_left;
};

// The window is centred as the desktop centres one: its whole frame, title bar included, so a
// title bar does not push the window below the middle.
TEST(WindowPlacement, TheWholeFrameSitsInTheMiddleOfTheScreen) {
    // The window plus frame is centred in the free area: 1024 wide gives (1024-500)/2 = 262, and a
    // 20-pixel title bar makes the frame 520 high, giving (768-520)/2 = 124; a free area starting
    // at 32 and 736 high gives 32 + (736-520)/2 = 140.
    const CentringCase cases[] = {
        {"no frame", {0, 0, 1024, 768}, {}, {262, 134}},
        {"a 20-pixel title bar", {0, 0, 1024, 768}, {0, 20, 0, 0}, {262, 124}},
        {"borders and a title bar", {0, 0, 1024, 768}, {4, 24, 4, 4}, {258, 120}},
        {"a panel above the free area", {0, 32, 1024, 736}, {0, 20, 0, 0}, {262, 140}},
    };
    for (const CentringCase& c : cases) {
        EXPECT_EQ(centred_frame_position(c.screen_area, QSize(500, 500), c.frame), c.frame_top_left)
            << c.name;
    }
}

TEST_F(WindowLayout, TheShownWindowIsCentredWithItsFrame) {
    const QRect area = window.screen()->availableGeometry();
    const QMargins frame = window.windowHandle()->frameMargins();
    // The live window must match the same arithmetic with its real screen area and frame margins.
    EXPECT_EQ(window.frameGeometry().topLeft(), centred_frame_position(area, window.size(), frame));
}

TEST(SplashWindow, IsAFramelessBusySquareShowingTheTopLeftOfItsPicture) {
    SplashWindow splash;
    splash.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
    EXPECT_EQ(splash.objectName(), QStringLiteral("Channels"));
    EXPECT_EQ(splash.windowTitle(), QStringLiteral("Heartsum 1.0"));
    EXPECT_EQ(splash.size(), QSize(248, 248));
    EXPECT_EQ(splash.minimumSize(), splash.maximumSize());
    EXPECT_EQ(splash.windowType(), Qt::SplashScreen);
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(splash.cursor().shape(), Qt::WaitCursor);

    const QImage picture(QStringLiteral(":/layout/splash.jpg"));
    // The picture is 250 x 250 and the splash 248 x 248, so it must show the top-left 248 x 248
    // and crop the rest.
    ASSERT_EQ(picture.size(), QSize(250, 250));
    EXPECT_EQ(splash.grab().toImage().convertToFormat(QImage::Format_RGB32),
              picture.copy(0, 0, 248, 248).convertToFormat(QImage::Format_RGB32));
}

} // namespace
