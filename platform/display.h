#pragma once

#include <QApplication>
#include <QString>
#include <memory>

namespace platform {

// Makes the program's application object, on the platform preferred_platform() picks. Where Qt
// cannot open the window system because no X11 or Wayland display can be reached, it prints one
// line that says so and how to run the program instead, and ends the program with status 1, rather
// than letting Qt abort: that line is then all it prints. Qt's own messages while the application
// object is made, and what libraries below it write to the error stream meanwhile, are passed on
// unchanged when it succeeds.
std::unique_ptr<QApplication> make_application(int& argc, char** argv);

// The line printed when no display can be reached: names what the session offers, if anything.
QString no_display_message(const QByteArray& display, const QByteArray& wayland_display);

} // namespace platform
