/*
 * Tests platform::send_keys, which reads a key notation ("+" for Shift, a braced key name with an
 * optional count) and posts the keys to the focused widget. The fixture shows a focused QLineEdit
 * holding "ABCDE" with the cursor at the end. Each test then processes events and reads the result
 * off the box's text or selection.
 */
#include "platform/keystrokes.h"
#include "platform/runtime_error.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class Keystrokes : public ::testing::Test {
protected:
    Keystrokes() {
        box.setText(QStringLiteral("ABCDE"));
        box.show();
        box.activateWindow();
        // The window must be active, or the box would not hold keyboard focus for the keys.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
        box.setFocus();
        // false moves the cursor to the end without selecting, so each test starts with no
        // selection.
        box.end(false);
    }

    QLineEdit box;
};

TEST_F(Keystrokes, ShiftLeftTwiceSelectsTheLastTwoCharacters) {
    platform::send_keys(QStringLiteral("+{LEFT 2}"));
    EXPECT_TRUE(box.selectedText().isEmpty()) << "keys are posted, not handled at once";
    QCoreApplication::processEvents();
    EXPECT_EQ(box.selectedText(), QStringLiteral("DE"));
}

TEST_F(Keystrokes, PlainCharactersAndCountsAreTyped) {
    platform::send_keys(QStringLiteral("{BACKSPACE 3}xy"));
    QCoreApplication::processEvents();
    // Three backspaces from the end remove "CDE", and then "xy" is typed after "AB".
    EXPECT_EQ(box.text(), QStringLiteral("ABxy"));
}

TEST_F(Keystrokes, NothingIsSentWithoutAFocusedWidget) {
    box.clearFocus();
    // With no focused widget the keys have nowhere to go, and the box's text must stay unchanged.
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    platform::send_keys(QStringLiteral("{BACKSPACE 3}"));
    QCoreApplication::processEvents();
    EXPECT_EQ(box.text(), QStringLiteral("ABCDE"));
}

TEST_F(Keystrokes, UnreadableNotationIsInvalidProcedureCall) {
    // An unclosed brace, an unknown key name, a count that is not a number and empty braces each
    // raise error 5.
    for (const char* notation : {"{LEFT 2", "{NOSUCHKEY}", "{LEFT x}", "{}"}) {
        try {
            platform::send_keys(QString::fromLatin1(notation));
            ADD_FAILURE() << notation;
        } catch (const platform::RuntimeError& error) {
            EXPECT_EQ(error.number(), 5) << notation;
        }
    }
}

} // namespace
