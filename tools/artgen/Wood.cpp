/*
 * Builds an opaque wood texture from a WoodLook: bent fractal noise makes the streaks, two further
 * noise fields add broad tone and pores, and each pixel's grain value picks a colour between dark,
 * base and light.
 */
#include "Wood.h"

#include "Artwork.h"
#include "Noise.h"
#include "Palette.h"

#include <algorithm>

namespace fretscape::art {

QImage woodTexture(const QSize &size, const WoodLook &look, int scale)
{
    QImage image = canvas(size, QImage::Format_RGB32, scale);
    const auto step = static_cast<float>(scale);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Pixel positions are divided by the scale, so scale 2 samples the same noise more
            // finely: pixel x 300 at scale 2 reads x 150, as pixel 150 does at scale 1.
            const float fx = static_cast<float>(x) / step;
            const float fy = static_cast<float>(y) / step;
            // Grain lines are never straight: bend them slowly.
            const float bend = 5.0f * valueNoise(fx / 150.0f, fy / 20.0f, look.seed + 11u);
            float grain = fractalNoise(fx / look.streakLength, (fy + bend) / look.streakWidth,
                                       look.seed, 4);
            grain = std::clamp((grain - 0.5f) * look.contrast + 0.5f, 0.0f, 1.0f);
            // Broad, gentle changes of tone between parts of the board.
            const float tone = valueNoise(fx / 260.0f, fy / 70.0f, look.seed + 23u) - 0.5f;
            grain = std::clamp(grain + 0.25f * tone, 0.0f, 1.0f);

            // Grain 0.25 gives the colour halfway between dark and base; grain 0.75 gives the
            // colour halfway between base and light.
            QColor colour = grain < 0.5f ? mix(look.dark, look.base, 2.0 * grain)
                                         : mix(look.base, look.light, 2.0 * grain - 1.0);
            // Open pores: short dark dashes along the grain.
            const float pore = valueNoise(fx / 3.5f, (fy + bend) / 0.8f, look.seed + 37u);
            // With pores 0.4 the threshold is 0.9, so a pore value of 0.95 gives depth 0.5 and
            // moves the colour 0.275 of the way to dark.
            if (pore > 1.0f - 0.25f * look.pores) {
                const float depth = (pore - (1.0f - 0.25f * look.pores)) / (0.25f * look.pores);
                colour = mix(colour, look.dark, 0.55 * depth);
            }
            line[x] = colour.rgb();
        }
    }
    return image;
}

} // namespace fretscape::art
