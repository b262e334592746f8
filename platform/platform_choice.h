#pragma once

#include <QByteArray>

namespace platform {

// What of the environment decides which window system Qt starts on.
struct SessionEnvironment {
    QByteArray qt_qpa_platform;     // QT_QPA_PLATFORM: the user's own choice
    QByteArray xdg_current_desktop; // XDG_CURRENT_DESKTOP: the desktops, separated by colons
    QByteArray display;             // DISPLAY: the X server, XWayland on a Wayland session
};

SessionEnvironment current_session();

// The QT_QPA_PLATFORM value the program starts with in `session`, or empty to leave the choice
// to Qt. On GNOME the compositor draws no title bar for Wayland programs, and Qt 6.4's own one
// offers a maximise button that a fixed-size window cannot honour; through XWayland, GNOME draws
// the frame and centres the splash. Plain "xcb" would end the program where that X server cannot
// be reached; Qt tries the names of the list in turn. The user's own choice always stands.
QByteArray preferred_platform(const SessionEnvironment& session);

// Makes the preferred platform Qt's choice while the application object is made, and the
// environment the user's own again afterwards, so programs started from here choose their own.
class PreferredPlatform {
public:
    PreferredPlatform();
    ~PreferredPlatform();
    PreferredPlatform(const PreferredPlatform&) = delete;
    PreferredPlatform& operator=(const PreferredPlatform&) = delete;

private:
    bool set_ = false;
};

} // namespace platform
