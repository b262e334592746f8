#include "platform/platform_choice.h"

#include <gtest/gtest.h>

namespace {

using platform::SessionEnvironment;

TEST(PreferredPlatform, IsXWaylandOnGnomeUnlessTheUserChose) {
    const struct {
        SessionEnvironment session;
        const char* preferred;
    } cases[] = {
        {{"", "GNOME", ":0"}, "xcb;wayland"},
        {{"", "ubuntu:GNOME", ":1"}, "xcb;wayland"},
        {{"", "GNOME-Classic:GNOME", ":0"}, "xcb;wayland"},
        {{"wayland", "GNOME", ":0"}, ""}, // the user's choice stands
        {{"xcb", "GNOME", ":0"}, ""},
        {{"", "GNOME", ""}, ""},  // no X server to run on
        {{"", "KDE", ":0"}, ""},  // Plasma draws the title bar itself
        {{"", "sway", ":0"}, ""}, // no title bars at all
        {{"", "", ":0"}, ""},     // unknown desktop: Qt's own choice
        {{"", "GNOMEish", ":0"}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::preferred_platform(c.session), QByteArray(c.preferred))
            << c.session.qt_qpa_platform.constData() << " | "
            << c.session.xdg_current_desktop.constData() << " | " << c.session.display.constData();
    }
}

// The environment the user started with, brought back after each case.
class SessionVariables : public ::testing::Test {
protected:
    void SetUp() override {
        for (Variable& variable : saved_) {
            variable.value = qgetenv(variable.name);
            variable.was_set = qEnvironmentVariableIsSet(variable.name);
        }
        qputenv("XDG_CURRENT_DESKTOP", "GNOME");
        qputenv("DISPLAY", ":0");
    }

    void TearDown() override {
        for (const Variable& variable : saved_) {
            variable.was_set ? qputenv(variable.name, variable.value) : qunsetenv(variable.name);
        }
    }

private:
    struct Variable {
        const char* name;
        QByteArray value;
        bool was_set;
    };
    Variable saved_[3] = {
        {"QT_QPA_PLATFORM", {}, false}, {"XDG_CURRENT_DESKTOP", {}, false}, {"DISPLAY", {}, false}};
};

// Programs started later, the web browser among them, must not inherit the program's choice.
TEST_F(SessionVariables, PreferredPlatformHoldsOnlyWhileInScope) {
    qunsetenv("QT_QPA_PLATFORM");
    {
        const platform::PreferredPlatform preferred;
        EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), QByteArray("xcb;wayland"));
    }
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
}

TEST_F(SessionVariables, PreferredPlatformLeavesTheUsersChoiceAlone) {
    qputenv("QT_QPA_PLATFORM", "wayland");
    {
        const platform::PreferredPlatform preferred;
        EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), QByteArray("wayland"));
    }
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), QByteArray("wayland"));
}

} // namespace
