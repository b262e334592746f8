/*
 * Drives platform::extend_selection_left against a real, focused QLineEdit holding ABCDE. The
 * cases check that the selection grows only after the event loop runs, that it extends an existing
 * selection, and that nothing changes when no widget has focus.
 */
#include "platform/selection.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class Selection : public ::testing::Test {
protected:
    Selection() {
        box.setText(QStringLiteral("ABCDE"));
        box.show();
        box.activateWindow();
        // The box must be in the active window and given focus so it becomes
        // QApplication::focusWidget, which the cases rely on.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
        box.setFocus();
    }

    QLineEdit box;
};

TEST_F(Selection, GrowsTwoCharactersLeftOfTheCursorOnceTheKeysAreHandled) {
    box.end(false);
    platform::extend_selection_left(2);
    EXPECT_TRUE(box.selectedText().isEmpty()) << "keys are posted, not handled at once";
    QCoreApplication::processEvents();
    EXPECT_EQ(box.selectedText(), QStringLiteral("DE"));
    EXPECT_EQ(box.text(), QStringLiteral("ABCDE"));
}

// An existing selection grows from its moving end; at the start of the text it stops there.
TEST_F(Selection, ExtendsAnExistingSelectionAndStopsAtTheStart) {
    box.setCursorPosition(3);
    // From cursor 3, one step left with selection selects C and moves the cursor to 2; two more
    // steps left reach 0, giving ABC.
    box.cursorBackward(true, 1);
    platform::extend_selection_left(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(box.selectedText(), QStringLiteral("ABC"));
}

TEST_F(Selection, NothingHappensWithoutAFocusedWidget) {
    box.end(false);
    box.clearFocus();
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    platform::extend_selection_left(2);
    QCoreApplication::processEvents();
    EXPECT_TRUE(box.selectedText().isEmpty());
}

} // namespace
