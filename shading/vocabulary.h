// SPDX-License-Identifier: MIT
#pragma once

// The words the shading core speaks in: the size of the picture, a colour of
// three bytes, and the colour every run starts with.

#include <cstdint>

namespace shading {

// The picture is ImageSize x ImageSize pixels.
constexpr int ImageSize = 256;

struct Color
{
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;

    friend bool operator==(const Color &, const Color &) = default;
};

// The colour a run starts with.
constexpr Color StartColor{ 200, 180, 80 };

} // namespace shading
