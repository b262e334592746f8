/*
 * Fixed colours shared by every picture, plus with_alpha. with_alpha takes the colour by value, so
 * the constant stays unchanged and only the returned copy gets the new alpha, from 0 for clear to
 * 255 for opaque.
 */
#pragma once

#include <QColor>

// One palette for every picture: night plum with rose and soft gold accents.
namespace palette {

inline const QColor kNightTop{0x3b, 0x14, 0x40};
inline const QColor kNightMiddle{0x26, 0x10, 0x33};
inline const QColor kNightBottom{0x12, 0x08, 0x1c};
inline const QColor kBoxFill{0xb1, 0x5a, 0x7c};
inline const QColor kBoxShade{0x6e, 0x2c, 0x4a};
inline const QColor kRose{0xe0, 0x7a, 0x9b};
inline const QColor kRoseLight{0xf6, 0xa8, 0xc2};
inline const QColor kRoseDeep{0x9c, 0x3a, 0x63};
inline const QColor kGold{0xf2, 0xc9, 0x8a};
inline const QColor kGoldLight{0xff, 0xe6, 0xbb};
inline const QColor kGoldDeep{0xc8, 0x95, 0x52};
inline const QColor kCream{0xf7, 0xe8, 0xee};
inline const QColor kMuted{0xd4, 0xb8, 0xc8};

inline QColor with_alpha(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

} // namespace palette
