#pragma once

// A drawing target in plain memory, laid out like the drawing window's
// surface (rows of blue, green, red), that also records what each redraw
// would show.

#include "shading.h"

#include <array>
#include <cstdint>
#include <vector>

struct MemorySurface : shading::ShadingTarget
{
    static constexpr int RowBytes = 3 * shading::ImageSize;

    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(RowBytes * shading::ImageSize, 255);
    int pixelsWritten = 0;
    std::vector<int> pixelsWrittenAtRedraw;

    void PutPixel(shading::PixelPoint p, std::uint8_t red, std::uint8_t green,
                  std::uint8_t blue) override
    {
        std::uint8_t *pixel = &bytes[p.y * RowBytes + 3 * p.x];
        pixel[0] = blue;
        pixel[1] = green;
        pixel[2] = red;
        ++pixelsWritten;
    }
    void redrawImage() override { pixelsWrittenAtRedraw.push_back(pixelsWritten); }

    std::array<int, 3> rgb(int x, int y) const
    {
        const std::uint8_t *pixel = &bytes[y * RowBytes + 3 * x];
        return { pixel[2], pixel[1], pixel[0] };
    }
};
