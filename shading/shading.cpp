#include "shading.h"

#include "kernel.h"

#include <cmath>

namespace shading {

namespace {

// Both constants are the extended values nearest to the exact ones.
constexpr long double RampSlope = 0.00625L;
constexpr long double RampScale = 162.33804195373324248426143863996L; // 510 / pi
// The extended value nearest to 1/255 lies slightly above it, so that a
// product c * v that is a whole multiple of 255 never truncates to one less.
constexpr long double InverseOf255 = 1.0L / 255.0L;

} // namespace

const std::array<double, RampLength> &brightnessRamp()
{
    static const std::array<double, RampLength> ramp = [] {
        std::array<double, RampLength> values{};
        for (int s = 0; s < RampLength; ++s)
            values[s] = static_cast<double>(std::atan(RampSlope * s) * RampScale);
        return values;
    }();
    return ramp;
}

std::uint8_t scaleChannel(std::uint8_t c, double v)
{
    // c * v is exact in extended precision (8 + 53 bits); the product with the
    // reciprocal is rounded once, then truncated toward zero.
    const long double scaled = static_cast<long double>(c) * v * InverseOf255;
    return static_cast<std::uint8_t>(static_cast<long long>(scaled));
}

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
    const auto &ramp = brightnessRamp();
    // 2R in 64 bits, so that no roughness can overflow it.
    const long double span = static_cast<long double>(2 * static_cast<std::int64_t>(roughness));
    const long double offset = roughness;

    for (int y = 0; y < ImageSize; ++y) {
        for (int x = 0; x < ImageSize; ++x) {
            const long double n = noise.NextNoise();
            // Exact in extended precision for R in 0 .. 255, then rounded once.
            double v = static_cast<double>(n * span + ramp[x + y] - offset);
            if (v < 0)
                v = 0;
            else if (v > 255)
                v = 255;
            target.PutPixel({ x, y }, scaleChannel(color.red, v), scaleChannel(color.green, v),
                            scaleChannel(color.blue, v));
        }
        if (y % RedrawEveryRows == 0)
            target.redrawImage();
    }
    target.redrawImage();
}

} // namespace shading
