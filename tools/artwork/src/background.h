#pragma once

#include <QList>
#include <QRectF>
#include <QSize>
#include <cstdint>

class QPainter;

namespace art {

// Deep plum night with a rose glow at the top and a scatter of soft lights; no light touches
// the `keepClear` areas.
void paintNightSky(QPainter& painter, QSize size, std::uint32_t seed,
                   const QList<QRectF>& keepClear = {});

// A heart drawn as a little constellation of stars.
void paintHeartConstellation(QPainter& painter, const QRectF& area);

} // namespace art
