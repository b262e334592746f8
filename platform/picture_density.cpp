#include "platform/picture_density.h"

#include "platform/pictures.h"
#include "platform/runtime_error.h"

namespace platform {
namespace {

// Above ratio 1 the double-density file is read first; a missing or damaged one is only a loss
// of sharpness, so the 1x file then serves, silently. The density read is said outright, so a
// picture keeps its size even where Qt's reading of "@2x" in file names is switched off.
template <class Read>
auto read_for_ratio(const QString& path, qreal device_pixel_ratio, Read read) {
    if (device_pixel_ratio > 1.0) {
        try {
            return read(double_density_path(path), 2.0);
        } catch (const RuntimeError&) {
        }
    }
    return read(path, 1.0);
}

} // namespace

QString double_density_path(const QString& path) {
    const qsizetype name_start = path.lastIndexOf(u'/') + 1;
    const qsizetype dot = path.lastIndexOf(u'.');
    const qsizetype suffix_at = dot > name_start ? dot : path.size();
    return path.left(suffix_at) + QStringLiteral("@2x") + path.mid(suffix_at);
}

QPixmap load_picture_for_ratio(const QString& path, qreal device_pixel_ratio) {
    return read_for_ratio(path, device_pixel_ratio, [](const QString& file, qreal density) {
        QPixmap picture = load_picture(file);
        picture.setDevicePixelRatio(density);
        return picture;
    });
}

QImage load_picture_area_for_ratio(const QString& path, qreal device_pixel_ratio,
                                   const QRect& area) {
    return read_for_ratio(path, device_pixel_ratio, [&area](const QString& file, qreal density) {
        const auto scale = static_cast<int>(density);
        QImage part = load_picture_part(file, QRect(area.topLeft() * scale, area.size() * scale));
        part.setDevicePixelRatio(density);
        return part;
    });
}

} // namespace platform
