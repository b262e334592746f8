#pragma once

#include "support/picture_folder.h"
#include "support/recording_seams.h"
#include "ui/calc_state.h"
#include "ui/heartsum.h"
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

    template <class Control> Control& control(const char* name) {
        auto* found = window.findChild<Control*>(QString::fromLatin1(name));
        if (found == nullptr) {
            throw std::runtime_error(std::string("no control named ") + name);
        }
        return *found;
    }

    // Input as a user gives it: through the window, so it reaches whatever lies under the
    // pointer, or nothing when that control is disabled.
    void click(const QWidget& target);
    void type_names(const QString& first, const QString& second);
    void enter_names_and_click_go(const QString& first, const QString& second);

    RecordingSeams seams;
    PictureFolder pictures;
    CalcState state{.app_folder = pictures.path()};
    Heartsum window{state};
    QLineEdit& ime = control<QLineEdit>("ime");
    QLineEdit& prezime = control<QLineEdit>("prezime");
    QLabel& report = control<QLabel>("report");
    PictureButton& Calculate = control<PictureButton>("Calculate");
    PictureButton& reset = control<PictureButton>("reset");
    PictureButton& pvorn = control<PictureButton>("pvorn");
    PictureButton& based = control<PictureButton>("based");
};
