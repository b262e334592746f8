#include "support/main_window_fixture.h"

MainWindowFixture::MainWindowFixture() {
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    ime.clear();
    prezime.clear();
    report.clear();
}

void MainWindowFixture::click(const QWidget& target) {
    const QPoint centre = target.mapTo(&window, target.rect().center());
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
}

void MainWindowFixture::type_names(const QString& first, const QString& second) {
    ime.clear();
    prezime.clear();
    QTest::keyClicks(&ime, first);
    QTest::keyClicks(&prezime, second);
}

void MainWindowFixture::enter_names_and_click_go(const QString& first, const QString& second) {
    type_names(first, second);
    click(Calculate);
}
