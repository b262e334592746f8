#pragma once

#include "support/picture_folder.h"
#include "support/recording_seams.h"
#include "ui/main_window.h"
#include "ui/object_names.h"
#include "ui/picture_button.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

// The main window on screen as the start-up leaves it, with every message box, web page and
// end of the program recorded instead of shown, opened or carried out.
// Members are public so that tables of cases can act on them.
class MainWindowFixture : public ::testing::Test {
public:
    MainWindowFixture();
    ~MainWindowFixture() override;

    template <class Control> Control& control(const QString& name) {
        auto* found = window.findChild<Control*>(name);
        if (found == nullptr) {
            throw std::runtime_error("no control named " + name.toStdString());
        }
        return *found;
    }

    // Input as a user gives it: through the window, so it reaches whatever lies under the
    // pointer, or nothing when that control is disabled.
    void click(const QWidget& target);
    void type_names(const QString& first, const QString& second);
    // Key presses that carry any character, where QTest::keyClicks takes ASCII only.
    static void type_characters(QLineEdit& box, const QString& text);
    void enter_names_and_click_go(const QString& first, const QString& second);

    RecordingSeams seams;
    PictureFolder pictures;
    MainWindow window{pictures.path()};
    QLineEdit& first_name_box = control<QLineEdit>(object_names::kFirstNameBox);
    QLineEdit& second_name_box = control<QLineEdit>(object_names::kSecondNameBox);
    QLabel& report_label = control<QLabel>(object_names::kReportLabel);
    PictureButton& go_button = control<PictureButton>(object_names::kGoButton);
    PictureButton& reset_button = control<PictureButton>(object_names::kResetButton);
    PictureButton& credit_button = control<PictureButton>(object_names::kCreditButton);
    PictureButton& method_button = control<PictureButton>(object_names::kMethodButton);
};
