#pragma once

#include <QRect>

class QPainter;

// The clickable pictures. Each one paints only inside its own rectangle, so the lit version can be
// swapped in without a seam; `lit` is the look while the pointer is over it.
namespace art {

// The caption is left out where the page sets "GO" as text over the picture.
enum class Caption { Painted, LeftOut };

void paint_go_button(QPainter& painter, const QRect& rect, bool lit,
                     Caption caption = Caption::Painted);
void paint_reset_button(QPainter& painter, const QRect& rect, bool lit);
void paint_credit(QPainter& painter, const QRect& rect, bool lit);
void paint_caption_strip(QPainter& painter, const QRect& rect, bool lit);

} // namespace art
