#pragma once

#include "platform/seam.h"

#include <QUrl>

namespace platform {

// Opens a web address with the desktop's default handler. A failure is not reported.
void open_web_address(const QUrl& address);

Seam<void(const QUrl&)>& web_opener();

} // namespace platform
