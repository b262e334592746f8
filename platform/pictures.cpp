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

} // namespace

QPixmap load_picture(const QString& path) {
    limit_decoding_once();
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
