/*
 * Sends every opened web address through one process-wide seam, which by default hands it to
 * QDesktopServices.
 */
#include "platform/web.h"

#include <QDesktopServices>

namespace platform {

Seam<void(const QUrl&)>& web_opener() {
    static Seam<void(const QUrl&)> opener(
        [](const QUrl& address) { QDesktopServices::openUrl(address); });
    return opener;
}

void open_web_address(const QUrl& address) {
    web_opener()(address);
}

} // namespace platform
