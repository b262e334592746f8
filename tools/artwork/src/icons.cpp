/*
 * Rasterises an SVG into a square opaque image; the black fill shows wherever the drawing is
 * transparent, and an unreadable file gives a null image.
 */
#include "icons.h"

#include <QPainter>
#include <QSvgRenderer>

namespace art {

QImage render_icon(const QString& svg_file, int size) {
    QSvgRenderer renderer(svg_file);
    if (!renderer.isValid())
        return {};
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

} // namespace art
