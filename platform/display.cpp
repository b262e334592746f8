#include "platform/display.h"

#include "platform/platform_choice.h"
#include "platform/program_end.h"

#include <QMutex>
#include <QMutexLocker>
#include <cstdio>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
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

// Libraries below Qt write to the error stream directly: libwayland, for one, complains there
// about an unset XDG_RUNTIME_DIR before Qt gives up on Wayland. While the application object is
// made, the error stream is a file in memory, passed on when that succeeds and dropped when the
// one line about the display replaces it.
int real_error_stream = -1;
int held_error_stream = -1;

void hold_error_stream() {
    held_error_stream = ::memfd_create("heartsum-held-errors", MFD_CLOEXEC);
    if (held_error_stream < 0) {
        return; // nothing held: the stream stays as it is
    }
    real_error_stream = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (real_error_stream < 0 || ::dup2(held_error_stream, STDERR_FILENO) < 0) {
        ::close(held_error_stream);
        if (real_error_stream >= 0) {
            ::close(real_error_stream);
        }
        held_error_stream = real_error_stream = -1;
    }
}

void copy_held_bytes(int from, int to) {
    char block[4096];
    ::lseek(from, 0, SEEK_SET);
    for (ssize_t got; (got = ::read(from, block, sizeof block)) > 0;) {
        for (ssize_t written = 0, done = 0; done < got; done += written) {
            written = ::write(to, block + done, static_cast<std::size_t>(got - done));
            if (written <= 0) {
                return; // an error stream that takes nothing loses the held bytes, no more
            }
        }
    }
}

// Puts the real error stream back, after what was written meanwhile when `pass_on`.
void release_error_stream(bool pass_on) {
    if (held_error_stream < 0) {
        return;
    }
    std::fflush(stderr);
    ::dup2(real_error_stream, STDERR_FILENO);
    if (pass_on) {
        copy_held_bytes(held_error_stream, STDERR_FILENO);
    }
    ::close(real_error_stream);
    ::close(held_error_stream);
    held_error_stream = real_error_stream = -1;
}

// While the application object is made, the only fatal error Qt raises is that no window-system
// platform could start; its text tells the user to reinstall, which would not help.
void hold_or_end(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        release_error_stream(false);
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
    hold_error_stream();
    const QtMessageHandler previous = qInstallMessageHandler(hold_or_end);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    release_error_stream(true);
    pass_on_held_messages();
    return application;
}

} // namespace platform
