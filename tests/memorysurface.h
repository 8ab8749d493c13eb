#pragma once

// A drawing target in plain memory, laid out like the drawing window's
// surface (rows of blue, green, red), that also records what each redraw
// would show. With row access it takes the fast kernel, without it the
// straightforward loop.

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
    bool rowAccess = true;

    explicit MemorySurface(bool rowAccess = true) : rowAccess(rowAccess) { }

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
    std::uint8_t *rowBytes(int y) override
    {
        if (!rowAccess)
            return nullptr;
        // A row handed out is a row written: the kernel fills it whole.
        pixelsWritten += shading::ImageSize;
        return &bytes[y * RowBytes];
    }

    std::array<int, 3> rgb(int x, int y) const
    {
        const std::uint8_t *pixel = &bytes[y * RowBytes + 3 * x];
        return { pixel[2], pixel[1], pixel[0] };
    }
};
