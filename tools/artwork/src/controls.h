#pragma once

#include <QRect>

class QPainter;

// The clickable pictures. Each one paints only inside its own rectangle, so the lit version can be
// swapped in without a seam; `lit` is the look while the pointer is over it.
namespace art {

void paintGoButton(QPainter& painter, const QRect& rect, bool lit);
void paintResetButton(QPainter& painter, const QRect& rect, bool lit);
void paintCredit(QPainter& painter, const QRect& rect, bool lit);
void paintCaptionStrip(QPainter& painter, const QRect& rect, bool lit);

} // namespace art
