#pragma once

#include <QList>
#include <QRectF>
#include <QSize>
#include <cstdint>

class QPainter;

namespace art {

// Deep plum night with a rose glow at the top and a scatter of soft lights; no light touches
// the `keep_clear` areas.
void paint_night_sky(QPainter& painter, QSize size, std::uint32_t seed,
                     const QList<QRectF>& keep_clear = {});

// A heart drawn as a little constellation of stars.
void paint_heart_constellation(QPainter& painter, const QRectF& area);

} // namespace art
