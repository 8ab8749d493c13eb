// SPDX-License-Identifier: MIT
#pragma once

// Area shading: the picture of a rough, shaded surface.
//
// Every pixel's brightness is an arctangent ramp along the diagonal (it depends
// on X + Y only) plus uniform noise of amplitude R, the roughness, limited to
// 0 .. 255; the brightness then scales the shading colour (arithmetic.h says
// how, to the bit). The loop knows nothing about windows: it writes pixels and
// asks for redraws through ShadingTarget, which the drawing window implements
// and tests replace. Its words (the picture's size, a colour) are in
// vocabulary.h.

#include "vocabulary.h"

#include "noise.h"

#include <cstdint>

namespace shading {

constexpr int RedrawEveryRows = 16;

struct PixelPoint
{
    std::int32_t x;
    std::int32_t y;
};

// What the shading loop draws on.
class ShadingTarget
{
public:
    virtual ~ShadingTarget() = default;

    // Writes one pixel into memory; it is not shown before the next redrawImage().
    virtual void PutPixel(PixelPoint point, std::uint8_t red, std::uint8_t green,
                          std::uint8_t blue) = 0;
    // Shows everything written so far on the screen before it returns.
    virtual void redrawImage() = 0;
    // The address of row y's 256 pixels of blue, green, red bytes, for
    // targets that offer it, or nullptr. Bytes written there are treated
    // like PutPixel's: shown at the next redraw, not before.
    virtual std::uint8_t *rowBytes(int y)
    {
        static_cast<void>(y);
        return nullptr;
    }
};

// Shades all 256 x 256 pixels in row order with one draw from `noise` each,
// redrawing after rows 0, 16, .., 240 and once more after the last row.
// Any roughness is accepted; the limit step keeps every byte within 0 .. c.
// For roughnesses in 0 .. 255 the rows a target offers through rowBytes()
// take the fast kernel (kernel.h); every other row goes through PutPixel, as
// in the straightforward loop. The bytes are the same.
void shadeArea(NoiseGenerator &noise, std::int32_t roughness, Color color, ShadingTarget &target);

// The straightforward loop, one pixel at a time through PutPixel.
void shadeAreaReference(NoiseGenerator &noise, std::int32_t roughness, Color color,
                        ShadingTarget &target);

} // namespace shading
