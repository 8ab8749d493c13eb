// SPDX-License-Identifier: MIT
#include "shading.h"

#include "arithmetic.h"
#include "kernel.h"

namespace shading {

static_assert(RampLength == 2 * ImageSize - 1, "X + Y runs over the ramp: 0 .. 510");

namespace {

// One row through PutPixel, drawing its 256 values as any row does.
void shadeRowReference(NoiseGenerator &noise, int y, std::int32_t roughness, Color color,
                       ShadingTarget &target)
{
    for (int x = 0; x < ImageSize; ++x) {
        const double v =
                limitBrightness(brightness(noise.NextNoise(), roughness, BrightnessRamp[x + y]));
        target.PutPixel({ x, y }, channelFromDouble(color.red, v),
                        channelFromDouble(color.green, v), channelFromDouble(color.blue, v));
    }
}

} // namespace

void shadeArea(NoiseGenerator &noise, std::int32_t roughness, Color color, ShadingTarget &target)
{
    const bool kernelRoughness = roughness >= 0 && roughness <= 255;
    const KernelPath path = bestPath();
    for (int y = 0; y < ImageSize; ++y) {
        // Rows the target offers go through the kernel; any other row (a
        // target without row access, or smaller than the picture) through
        // PutPixel, which leaves out what the target does not hold.
        std::uint8_t *row = kernelRoughness ? target.rowBytes(y) : nullptr;
        if (row)
            shadeRow(path, noise, y, roughness, color, row);
        else
            shadeRowReference(noise, y, roughness, color, target);
        if (y % RedrawEveryRows == 0)
            target.redrawImage();
    }
    target.redrawImage();
}

void shadeAreaReference(NoiseGenerator &noise, std::int32_t roughness, Color color,
                        ShadingTarget &target)
{
    for (int y = 0; y < ImageSize; ++y) {
        shadeRowReference(noise, y, roughness, color, target);
        if (y % RedrawEveryRows == 0)
            target.redrawImage();
    }
    target.redrawImage();
}

} // namespace shading
