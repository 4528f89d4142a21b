#pragma once
// Procedural wood with its grain running along x, as on a neck seen from
// above.

#include <QColor>
#include <QImage>
#include <QSize>

#include <cstdint>

namespace fretscape::art {

struct WoodLook {
    QColor dark;
    QColor base;
    QColor light;
    std::uint32_t seed;
    float streakLength; // pixels along the grain per noise cell
    float streakWidth; // pixels across the grain per noise cell
    float contrast; // 1 = as the noise comes
    float pores; // 0..1, how many open pores show
};

// The texture over size pixels; at a scale above 1 the same wood with finer
// detail, scale times the pixels each way.
QImage woodTexture(const QSize &size, const WoodLook &look, int scale);

} // namespace fretscape::art
