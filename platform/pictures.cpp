#include "platform/pictures.h"

#include "platform/runtime_error.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace platform {
namespace {

// The largest picture the program ships is the 1000 x 1000 background for high-density
// screens: 4 MB decoded. Twice that is plenty; a file that declares more (a few hundred bytes
// can claim thousands of pixels a side) fails to decode instead of taking hundreds of megabytes.
constexpr int kDecodeLimitMegabytes = 8;

void limit_decoding_once() {
    static const bool limited = [] {
        QImageReader::setAllocationLimit(kDecodeLimitMegabytes);
        return true;
    }();
    (void)limited;
}

QImage read_or_raise(QImageReader& reader) {
    QImage image = reader.read();
    if (image.isNull()) {
        const bool missing = reader.error() == QImageReader::FileNotFoundError ||
                             !QFileInfo::exists(reader.fileName());
        throw RuntimeError(missing ? ErrorNumber::FileNotFound : ErrorNumber::InvalidPicture);
    }
    return image;
}

} // namespace

QPixmap load_picture(const QString& path) {
    limit_decoding_once();
    QImageReader reader(path);
    return QPixmap::fromImage(read_or_raise(reader));
}

QImage load_picture_part(const QString& path, const QRect& part) {
    limit_decoding_once();
    QImageReader reader(path);
    reader.setClipRect(part);
    return read_or_raise(reader);
}

} // namespace platform
