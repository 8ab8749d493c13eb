// SPDX-License-Identifier: MIT
#pragma once

// A drawing target in plain memory that also records what each redraw would
// show. With row access it takes the fast kernel, without it the
// straightforward loop.

#include "picture.h"

#include <array>
#include <cstdint>
#include <vector>

struct MemorySurface : shading::Picture
{
    int pixelsWritten = 0;
    std::vector<int> pixelsWrittenAtRedraw;
    bool rowAccess = true;

    explicit MemorySurface(bool rowAccess = true) : rowAccess(rowAccess) { }

    void PutPixel(shading::PixelPoint p, std::uint8_t red, std::uint8_t green,
                  std::uint8_t blue) override
    {
        Picture::PutPixel(p, red, green, blue);
        ++pixelsWritten;
    }
    void redrawImage() override { pixelsWrittenAtRedraw.push_back(pixelsWritten); }
    std::uint8_t *rowBytes(int y) override
    {
        if (!rowAccess)
            return nullptr;
        // A row handed out is a row written: the kernel fills it whole.
        pixelsWritten += shading::ImageSize;
        return Picture::rowBytes(y);
    }

    std::array<int, 3> rgb(int x, int y) const
    {
        const std::uint8_t *pixel = &bytes[y * RowBytes + 3 * x];
        return { pixel[2], pixel[1], pixel[0] };
    }
};
