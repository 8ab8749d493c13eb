// SPDX-License-Identifier: MIT
#include "shading.h"

#include "kernel.h"

namespace shading {

void shadeArea(NoiseGenerator &noise, std::int32_t roughness, Color color, ShadingTarget &target)
{
    std::uint8_t *row = roughness >= 0 && roughness <= 255 ? target.rowBytes(0) : nullptr;
    if (!row) {
        shadeAreaReference(noise, roughness, color, target);
        return;
    }
    const KernelPath path = bestPath();
    for (int y = 0; y < ImageSize; ++y) {
        if (y > 0)
            row = target.rowBytes(y);
        shadeRow(path, noise, y, roughness, color, row);
        if (y % RedrawEveryRows == 0)
            target.redrawImage();
    }
    target.redrawImage();
}

void shadeAreaReference(NoiseGenerator &noise, std::int32_t roughness, Color color,
                        ShadingTarget &target)
{
    for (int y = 0; y < ImageSize; ++y) {
        for (int x = 0; x < ImageSize; ++x) {
            const double v = limitBrightness(
                    brightness(noise.NextNoise(), roughness, BrightnessRamp[x + y]));
            target.PutPixel({ x, y }, scaleChannel(color.red, v), scaleChannel(color.green, v),
                            scaleChannel(color.blue, v));
        }
        if (y % RedrawEveryRows == 0)
            target.redrawImage();
    }
    target.redrawImage();
}

} // namespace shading
