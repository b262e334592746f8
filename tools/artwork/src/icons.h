#pragma once

#include <QImage>
#include <QString>

namespace art {

// Renders the scalable icon at `size` x `size` as an opaque RGB picture; null on failure.
QImage renderIcon(const QString& svgFile, int size);

} // namespace art
