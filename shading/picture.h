// SPDX-License-Identifier: MIT
#pragma once

// A picture in plain memory, laid out as the drawing window's surface: rows of
// 256 pixels of blue, green, red bytes, white until something is shaded into
// it. Shading into it needs no window; the command line renders this way.

#include "shading.h"

#include <cstdint>
#include <vector>

namespace shading {

struct Picture : ShadingTarget
{
    static constexpr int RowBytes = 3 * ImageSize;

    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(RowBytes * ImageSize, 255);

    void PutPixel(PixelPoint p, std::uint8_t red, std::uint8_t green, std::uint8_t blue) override
    {
        std::uint8_t *pixel = &bytes[p.y * RowBytes + 3 * p.x];
        pixel[0] = blue;
        pixel[1] = green;
        pixel[2] = red;
    }
    void redrawImage() override { }
    std::uint8_t *rowBytes(int y) override { return &bytes[y * RowBytes]; }
};

} // namespace shading
