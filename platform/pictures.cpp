#include "platform/pictures.h"

#include "platform/runtime_error.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace platform {

QPixmap load_picture(const QString& path) {
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull()) {
        const bool missing =
            reader.error() == QImageReader::FileNotFoundError || !QFileInfo::exists(path);
        throw RuntimeError(missing ? ErrorNumber::FileNotFound : ErrorNumber::InvalidPicture);
    }
    return QPixmap::fromImage(std::move(image));
}

} // namespace platform
