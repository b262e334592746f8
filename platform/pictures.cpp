#include "platform/pictures.h"

#include "platform/runtime_error.h"

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// The largest picture the program ships is the 1000 x 1000 background for high-density
// screens: 4 MB decoded. Twice that is plenty; a file that declares more (a few hundred bytes
// can claim thousands of pixels a side) fails to decode instead of taking hundreds of megabytes.
constexpr int kDecodeLimitMegabytes = 8;
// A compressed picture is smaller than its pixels: a larger file is not one we could decode.
constexpr qint64 kFileLimitBytes = qint64{kDecodeLimitMegabytes} << 20;

void limit_decoding_once() {
    static const bool limited = [] {
        QImageReader::setAllocationLimit(kDecodeLimitMegabytes);
        return true;
    }();
    (void)limited;
}

// A file of the system is opened without waiting and read only when it is a regular file: the
// open of a FIFO would otherwise block the event thread until some program wrote to it. Qt's
// resources (":/...") are compiled in and never block.
QByteArray picture_bytes(const QString& path) {
    QFile file(path);
    if (path.startsWith(u':')) {
        if (!file.open(QIODevice::ReadOnly)) {
            throw RuntimeError(ErrorNumber::FileNotFound);
        }
        return file.readAll();
    }
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        throw RuntimeError(ErrorNumber::FileNotFound);
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > kFileLimitBytes ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw RuntimeError(ErrorNumber::InvalidPicture);
    }
    return file.readAll();
}

// A picture's bytes for the decoder, noting whether it asked for more than there are. A decoder
// that meets the end of a cut-off JPEG fills the rest with grey and reports success; asking past
// the end is the one sign of it.
class WatchedBytes final : public QIODevice {
public:
    explicit WatchedBytes(const QByteArray& bytes) : bytes_(bytes) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool asked_past_end() const { return asked_past_end_; }
    qint64 size() const override { return bytes_.size(); }

protected:
    qint64 readData(char* data, qint64 max_size) override {
        const qint64 left = bytes_.size() - pos();
        if (left <= 0) {
            asked_past_end_ = asked_past_end_ || max_size > 0;
            return 0;
        }
        const qint64 count = std::min(left, max_size);
        std::memcpy(data, bytes_.constData() + pos(), static_cast<std::size_t>(count));
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const QByteArray& bytes_;
    bool asked_past_end_ = false;
};

// Decodes the whole picture, or only `part` of it when that is valid; a picture that does not
// decode completely is as unusable as one that does not decode at all.
QImage decode(const QString& path, const QRect& part = {}) {
    limit_decoding_once();
    const QByteArray bytes = picture_bytes(path);
    WatchedBytes source(bytes);
    QImageReader reader(&source);
    if (part.isValid()) {
        reader.setClipRect(part);
    }
    QImage image = reader.read();
    if (image.isNull() || source.asked_past_end()) {
        throw RuntimeError(ErrorNumber::InvalidPicture);
    }
    return image;
}

} // namespace

QPixmap load_picture(const QString& path) {
    return QPixmap::fromImage(decode(path));
}

QImage load_picture_part(const QString& path, const QRect& part) {
    return decode(path, part);
}

} // namespace platform
