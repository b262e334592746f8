#include "platform/display.h"

#include "platform/platform_choice.h"
#include "platform/program_end.h"

#include <QMutex>
#include <QMutexLocker>
#include <cstdio>
#include <vector>

namespace platform {
namespace {

// A message Qt gave while the application object was being made, kept to be passed on later.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

QMutex held_mutex;
std::vector<HeldMessage> held_messages;

// While the application object is made, the only fatal error Qt raises is that no window-system
// platform could start; its text tells the user to reinstall, which would not help.
void hold_or_end(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const QString line = no_display_message(qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"));
        std::fprintf(stderr, "%s\n", qPrintable(line));
        end_program(ExitStatus::Failure);
        return;
    }
    const QMutexLocker lock(&held_mutex);
    held_messages.push_back(
        HeldMessage{type, context.file, context.line, context.function, context.category, text});
}

// A context field that Qt left null stays null, as the message handlers expect.
const char* kept(const QByteArray& field) {
    return field.isNull() ? nullptr : field.constData();
}

void pass_on_held_messages() {
    const QMutexLocker lock(&held_mutex);
    for (const HeldMessage& message : held_messages) {
        const QMessageLogContext context(kept(message.file), message.line, kept(message.function),
                                         kept(message.category));
        qt_message_output(message.type, context, message.text);
    }
    held_messages.clear();
}

QString described(const char* name, const QByteArray& value) {
    return QStringLiteral("%1=%2").arg(QLatin1String(name), QString::fromLocal8Bit(value));
}

} // namespace

QString no_display_message(const QByteArray& display, const QByteArray& wayland_display) {
    QStringList offered;
    if (!display.isEmpty()) {
        offered << described("DISPLAY", display);
    }
    if (!wayland_display.isEmpty()) {
        offered << described("WAYLAND_DISPLAY", wayland_display);
    }
    const QString what = offered.isEmpty() ? QStringLiteral("DISPLAY and WAYLAND_DISPLAY are unset")
                                           : offered.join(QStringLiteral(", "));
    return QStringLiteral("heartsum: no X11 or Wayland display can be reached (%1); run it in a "
                          "desktop session, or on a virtual display: xvfb-run -a heartsum")
        .arg(what);
}

std::unique_ptr<QApplication> make_application(int& argc, char** argv) {
    const PreferredPlatform preferred;
    const QtMessageHandler previous = qInstallMessageHandler(hold_or_end);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    pass_on_held_messages();
    return application;
}

} // namespace platform
