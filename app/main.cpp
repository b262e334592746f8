/*
 * Creates the application object, names it, then builds the main window and the splash. It
 * connects close requests to shut-down before the start-up sequence runs inside the error
 * boundary. The event loop starts only after start-up returns. splash_pause handles events itself
 * meanwhile.
 */
#include "app/shutdown.h"
#include "app/startup.h"
#include "heartsum/version.h"
#include "platform/display.h"
#include "platform/error_boundary.h"
#include "platform/files.h"
#include "ui/main_window.h"
#include "ui/splash_window.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    const std::unique_ptr<QApplication> application = platform::make_application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Heartsum"));
    QApplication::setApplicationVersion(QString::fromLatin1(kHeartsumVersion));
    QApplication::setOrganizationName(QStringLiteral("Quillmoor"));
    QApplication::setDesktopFileName(QStringLiteral("example.quillmoor.Heartsum"));

    MainWindow window(platform::program_folder());
    SplashWindow splash;
    connect_shutdown(window);
    platform::handle_event([&] { run_startup(window, splash); });
    return QApplication::exec();
}
