#pragma once

#include <QImage>
#include <QString>

namespace art {

// Renders the scalable icon at `size` x `size` as an opaque RGB picture; null on failure.
QImage render_icon(const QString& svg_file, int size);

} // namespace art
