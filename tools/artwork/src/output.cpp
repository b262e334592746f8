/*
 * Saves one image, creating its folder first; a null image, a folder that cannot be made or a
 * failed write each return a message naming the path, and success returns an empty string.
 */
#include "output.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

namespace output {

QString save(const QImage& image, const QString& path) {
    if (image.isNull())
        return QStringLiteral("nothing was rendered for %1").arg(path);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return QStringLiteral("cannot create the folder for %1").arg(path);
    QImageWriter writer(path);
    if (!writer.write(image.convertToFormat(QImage::Format_RGB888)))
        return QStringLiteral("cannot write %1: %2").arg(path, writer.errorString());
    return {};
}

} // namespace output
