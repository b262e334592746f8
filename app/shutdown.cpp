/*
 * Hooks the main window's close requests to shut_down through the error boundary. shut_down opens
 * the publisher page, hides the window and ends the program with success. A session ending closes
 * the window.
 */
#include "app/shutdown.h"

#include "platform/error_boundary.h"
#include "platform/program_end.h"
#include "platform/web.h"
#include "ui/main_window.h"

#include <QGuiApplication>
#include <QSessionManager>

void shut_down(MainWindow& window) {
    platform::open_web_address(kPublisherPage);
    window.hide();
    platform::end_program(platform::ExitStatus::Success);
}

void connect_shutdown(MainWindow& window) {
    QObject::connect(&window, &MainWindow::closeRequested, &window,
                     [&window] { platform::handle_event([&window] { shut_down(window); }); });
    // Logging off or shutting down closes the window like any other close request.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &window,
                     [&window](QSessionManager&) { window.close(); });
}
