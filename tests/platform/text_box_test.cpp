/*
 * Tests platform::limit_typing and platform::set_text on a QLineEdit capped at five characters.
 * Typed and inserted text stops at the cap, while text set by the program is kept whole. After
 * that, typing can only shorten the text until the box is emptied.
 */
#include "platform/text_box.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class TypingLimit : public ::testing::Test {
protected:
    TypingLimit() {
        platform::limit_typing(box, 5);
        box.show();
        box.setFocus();
    }
    QLineEdit box;
};

TEST_F(TypingLimit, BindsTypingAndPasting) {
    QTest::keyClicks(&box, QStringLiteral("ABCDEFG"));
    EXPECT_EQ(box.text(), QStringLiteral("ABCDE"));
    box.clear();
    box.insert(QStringLiteral("ABCDEFG")); // as a paste inserts
    EXPECT_EQ(box.text(), QStringLiteral("ABCDE"));
}

TEST_F(TypingLimit, NeverCutsTextThatTheProgramWrites) {
    platform::set_text(box, QStringLiteral("ABCDEFGH"));
    EXPECT_EQ(box.text(), QStringLiteral("ABCDEFGH"));

    // Over the limit, typing can only shorten the text.
    QTest::keyClick(&box, Qt::Key_X);
    EXPECT_EQ(box.text(), QStringLiteral("ABCDEFGH"));
    // Delete at position 2 removes C and leaves the cursor where it was; seven characters are
    // still over the limit, so the next X is refused.
    box.setCursorPosition(2);
    QTest::keyClick(&box, Qt::Key_Delete);
    EXPECT_EQ(box.text(), QStringLiteral("ABDEFGH"));
    EXPECT_EQ(box.cursorPosition(), 2);
    QTest::keyClick(&box, Qt::Key_X);
    EXPECT_EQ(box.text(), QStringLiteral("ABDEFGH"));

    // Once the text is emptied, the limit is back.
    box.clear();
    QTest::keyClicks(&box, QStringLiteral("ABCDEFG"));
    EXPECT_EQ(box.text(), QStringLiteral("ABCDE"));
}

} // namespace
