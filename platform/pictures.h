#pragma once

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QString>

namespace platform {

// Reads and decodes a picture file anew on every call: no cache, so a changed file shows at
// once. Raises FileNotFound when the file is missing or cannot be opened, and InvalidPicture when
// it is not a regular file (a FIFO, a device: never waited on) or does not decode completely (a
// cut-off JPEG, which a decoder would finish in grey).
QPixmap load_picture(const QString& path);

// Reads and decodes only `part` of a picture file, in the file's own pixels, so that a large
// picture need not be kept decoded. Raises as load_picture does; only `part` need be complete.
QImage load_picture_part(const QString& path, const QRect& part);

} // namespace platform
