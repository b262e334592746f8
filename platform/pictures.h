#pragma once

#include <QPixmap>
#include <QString>

namespace platform {

// Reads and decodes a picture file anew on every call: no cache, so a changed file shows at
// once. Raises FileNotFound when the file is missing and InvalidPicture when it cannot be
// decoded.
QPixmap load_picture(const QString& path);

} // namespace platform
