#include "app/shutdown.h"

#include "platform/error_boundary.h"
#include "platform/program_end.h"
#include "platform/web.h"
#include "ui/heartsum.h"

#include <QGuiApplication>
#include <QSessionManager>

void Form_QueryUnload(Heartsum& window) {
    platform::open_web_address(kPublisherPage);
    window.hide();
    platform::end_program(platform::ExitStatus::Success);
}

void connect_shutdown(Heartsum& window) {
    QObject::connect(&window, &Heartsum::closeRequested, &window, [&window] {
        platform::handle_event([&window] { Form_QueryUnload(window); });
    });
    // Logging off or shutting down closes the window like any other close request.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &window,
                     [&window](QSessionManager&) { window.close(); });
}
