/*
 * Tests the two ways errors are caught. run_trapped runs a callable and returns false when a
 * RuntimeError, the overflow from core::add_checked or a bad_alloc ends it, and lets a logic_error
 * through. handle_event catches what the callable throws and reports it with one stop-style
 * message box, "Run-time error 'N':" and its text, plus one Failure end. Errors that are not
 * runtime errors are reported as 51, Internal error. RecordingSeams records message boxes and ends
 * instead of showing or exiting.
 */
#include "core/checked_int16.h"
#include "platform/error_boundary.h"
#include "support/recording_seams.h"

#include <gtest/gtest.h>

namespace {

using platform::ErrorNumber;
using platform::RuntimeError;

class ErrorBoundary : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so every test starts with no recorded boxes or
    // ends.
    RecordingSeams seams;
};

TEST_F(ErrorBoundary, ATrapEndsTheProcedureSilently) {
    bool reached_after_failure = false;
    const bool completed = platform::run_trapped([&] {
        throw RuntimeError(ErrorNumber::FileNotFound);
        // This line can only run if the trap resumed after the throw, so the flag proves that it
        // does not.
        reached_after_failure = true;
    });
    EXPECT_FALSE(completed);
    EXPECT_FALSE(reached_after_failure);
    EXPECT_TRUE(seams.message_boxes.empty());
    EXPECT_TRUE(seams.ends.empty());
    // A callable that throws nothing makes run_trapped return true.
    EXPECT_TRUE(platform::run_trapped([] {}));
}

TEST_F(ErrorBoundary, AnUntrappedErrorShowsTheStandardMessageAndEnds) {
    platform::handle_event([] { throw RuntimeError(ErrorNumber::FileNotFound); });
    ASSERT_EQ(seams.message_boxes.size(), 1u);
    EXPECT_EQ(seams.message_boxes[0].text,
              QStringLiteral("Run-time error '53':\n\nFile not found"));
    EXPECT_EQ(seams.message_boxes[0].style, kStopOk);
    EXPECT_EQ(seams.ends, (std::vector{platform::ExitStatus::Failure}));
}

TEST_F(ErrorBoundary, TheNumerologysOverflowIsRunTimeErrorSix) {
    // 32767 is the largest 16-bit value, so adding 1 overflows and is reported as error 6.
    platform::handle_event([] { core::add_checked(32767, 1); });
    ASSERT_EQ(seams.message_boxes.size(), 1u);
    EXPECT_EQ(seams.message_boxes[0].text, QStringLiteral("Run-time error '6':\n\nOverflow"));
}

TEST_F(ErrorBoundary, ATrapInsideAHandlerKeepsTheErrorFromIt) {
    bool carried_on = false;
    platform::handle_event([&] {
        // The trap absorbs the error, so the handler goes on and the boundary never sees it.
        platform::run_trapped([] { throw RuntimeError(ErrorNumber::InvalidPicture); });
        carried_on = true;
    });
    EXPECT_TRUE(carried_on);
    EXPECT_TRUE(seams.message_boxes.empty());
    EXPECT_TRUE(seams.ends.empty());
}

TEST_F(ErrorBoundary, ATrapCatchesRunTimeErrorsOnly) {
    EXPECT_FALSE(platform::run_trapped([] { core::add_checked(32767, 1); }));
    // Running out of memory counts as trappable, like a runtime error.
    EXPECT_FALSE(platform::run_trapped([] { throw std::bad_alloc(); }));
    EXPECT_THROW(platform::run_trapped([] { throw std::logic_error("a programming error"); }),
                 std::logic_error);
}

// A programming error inside a trap still reaches the boundary's report.
TEST_F(ErrorBoundary, ALogicErrorInsideATrapIsNotSwallowed) {
    bool carried_on = false;
    platform::handle_event([&] {
        // An empty optional's value() throws bad_optional_access, which passes through the trap,
        // so the handler stops and reports error 51.
        platform::run_trapped([] { std::optional<int>().value(); });
        carried_on = true;
    });
    EXPECT_FALSE(carried_on);
    ASSERT_EQ(seams.message_boxes.size(), 1u);
    EXPECT_EQ(seams.message_boxes[0].text,
              QStringLiteral("Run-time error '51':\n\nInternal error"));
    EXPECT_EQ(seams.ends.size(), 1u);
}

TEST_F(ErrorBoundary, ForeignExceptionsNeverEscape) {
    platform::handle_event([] { throw std::logic_error("unexpected"); });
    ASSERT_EQ(seams.message_boxes.size(), 1u);
    EXPECT_EQ(seams.message_boxes[0].text,
              QStringLiteral("Run-time error '51':\n\nInternal error"));
    EXPECT_EQ(seams.ends.size(), 1u);
}

} // namespace
