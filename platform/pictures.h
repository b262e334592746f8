#pragma once

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QString>

namespace platform {

// Reads and decodes a picture file anew on every call: no cache, so a changed file shows at
// once. Raises FileNotFound when the file is missing and InvalidPicture when it cannot be
// decoded.
QPixmap load_picture(const QString& path);

// Reads and decodes only `part` of a picture file, in the file's own pixels, so that a large
// picture need not be kept decoded. Raises as load_picture does.
QImage load_picture_part(const QString& path, const QRect& part);

} // namespace platform
