#include "platform/picture_density.h"

#include "platform/pictures.h"
#include "platform/runtime_error.h"

namespace platform {

QString double_density_path(const QString& path) {
    const qsizetype name_start = path.lastIndexOf(u'/') + 1;
    const qsizetype dot = path.lastIndexOf(u'.');
    const qsizetype suffix_at = dot > name_start ? dot : path.size();
    return path.left(suffix_at) + QStringLiteral("@2x") + path.mid(suffix_at);
}

QPixmap load_picture_for_ratio(const QString& path, qreal device_pixel_ratio) {
    if (device_pixel_ratio > 1.0) {
        try {
            QPixmap picture = load_picture(double_density_path(path));
            // Said outright, so the picture keeps its size even where Qt's reading of "@2x" in
            // file names is switched off.
            picture.setDevicePixelRatio(2.0);
            return picture;
        } catch (const RuntimeError&) {
            // A missing or damaged 2x picture is only a loss of sharpness: the 1x one serves.
        }
    }
    return load_picture(path);
}

} // namespace platform
