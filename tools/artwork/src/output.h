#pragma once

#include <QImage>
#include <QString>

namespace output {

// Writes `image` to `path`, creating missing folders; the format follows the file suffix.
// Returns an error message, empty on success.
QString save(const QImage& image, const QString& path);

} // namespace output
