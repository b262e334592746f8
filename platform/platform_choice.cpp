/*
 * Picks a platform list for Qt from the session's environment and, while a PreferredPlatform
 * lives, puts it in QT_QPA_PLATFORM.
 */
#include "platform/platform_choice.h"

#include <QList>

namespace platform {
namespace {

constexpr char kPlatformVariable[] = "QT_QPA_PLATFORM";

bool is_gnome(const QByteArray& current_desktop) {
    return current_desktop.split(':').contains(QByteArrayLiteral("GNOME"));
}

} // namespace

SessionEnvironment current_session() {
    return SessionEnvironment{qgetenv(kPlatformVariable), qgetenv("XDG_CURRENT_DESKTOP"),
                              qgetenv("DISPLAY")};
}

QByteArray preferred_platform(const SessionEnvironment& session) {
    // A user-set QT_QPA_PLATFORM, a missing DISPLAY or a non-GNOME desktop leaves the choice to
    // Qt; "ubuntu:GNOME" counts as GNOME.
    if (!session.qt_qpa_platform.isEmpty() || session.display.isEmpty() ||
        !is_gnome(session.xdg_current_desktop)) {
        return {};
    }
    return QByteArrayLiteral("xcb;wayland");
}

PreferredPlatform::PreferredPlatform() {
    const QByteArray preferred = preferred_platform(current_session());
    if (!preferred.isEmpty()) {
        set_ = qputenv(kPlatformVariable, preferred);
    }
}

PreferredPlatform::~PreferredPlatform() {
    // Only a value this object set is removed.
    if (set_) {
        qunsetenv(kPlatformVariable);
    }
}

} // namespace platform
