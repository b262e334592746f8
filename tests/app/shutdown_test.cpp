/*
 * Checks that closing the main window, whether from code or by the window system's close request,
 * opens the publisher's page exactly once, ends with success, shows no message box and hides the
 * window.
 */
#include "app/shutdown.h"
#include "support/main_window_fixture.h"

#include <QCloseEvent>

namespace {

class Shutdown : public MainWindowFixture {
public:
    Shutdown() { connect_shutdown(window); }

    void expect_page_once_and_end() const {
        EXPECT_EQ(seams.opened_addresses,
                  std::vector{QUrl(QStringLiteral("https://www.quillmoor.example/"))});
        EXPECT_EQ(seams.ends, std::vector{platform::ExitStatus::Success});
        EXPECT_TRUE(seams.message_boxes.empty());
        EXPECT_FALSE(window.isVisible());
    }
};

TEST_F(Shutdown, ACloseFromCodeOpensThePublishersPageOnceAndEnds) {
    EXPECT_TRUE(window.close());
    expect_page_once_and_end();
}

TEST_F(Shutdown, TheWindowSystemsCloseRequestIsNeverRefused) {
    enter_names_and_click_go(QStringLiteral("ANA"), QStringLiteral("MARKO"));
    ASSERT_FALSE(report_label.text().isEmpty());
    QCloseEvent request;
    // Starting the event unaccepted shows that the window accepts the request itself, even while a
    // report is on show.
    request.setAccepted(false);
    QApplication::sendEvent(&window, &request);
    EXPECT_TRUE(request.isAccepted());
    expect_page_once_and_end();
}

} // namespace
