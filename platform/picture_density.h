#pragma once

#include <QPixmap>
#include <QString>

namespace platform {

// The double-density picture that pairs with a picture file: "@2x" before the extension,
// so "IMAGE/GO2.JPG" pairs with "IMAGE/GO2@2x.JPG".
QString double_density_path(const QString& path);

// Reads the picture at `path` for a screen of `device_pixel_ratio`, anew on every call. Above
// ratio 1 it reads the double-density file beside it, which then draws at the size of the 1x
// picture; when that file is missing or unreadable it falls back to `path`, silently. Raises
// as load_picture does when `path` itself fails.
QPixmap load_picture_for_ratio(const QString& path, qreal device_pixel_ratio);

} // namespace platform
