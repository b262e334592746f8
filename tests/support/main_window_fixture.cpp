#include "support/main_window_fixture.h"

MainWindowFixture::MainWindowFixture() {
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    first_name_box.clear();
    second_name_box.clear();
    report_label.clear();
}

// Qt drops a pointer move to where the pointer already is, and the pointer outlives the test:
// leave it in a corner no test moves to, so the next test's first move always arrives.
MainWindowFixture::~MainWindowFixture() {
    QTest::mouseMove(window.windowHandle(), QPoint(0, 0));
}

void MainWindowFixture::click(const QWidget& target) {
    const QPoint centre = target.mapTo(&window, target.rect().center());
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
}

void MainWindowFixture::type_names(const QString& first, const QString& second) {
    first_name_box.clear();
    second_name_box.clear();
    QTest::keyClicks(&first_name_box, first);
    QTest::keyClicks(&second_name_box, second);
}

void MainWindowFixture::type_characters(QLineEdit& box, const QString& text) {
    for (const QChar character : text) {
        QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
    }
}

void MainWindowFixture::enter_names_and_click_go(const QString& first, const QString& second) {
    type_names(first, second);
    click(go_button);
}
