// SPDX-License-Identifier: MIT
#pragma once

// An image's pixels as the drawing surface lays them out: rows of blue,
// green, red bytes, with nothing between the rows, so that a picture from
// anywhere (a window, the clipboard, a file) compares with a shading's bytes.

#include "picturefile.h"

#include <QImage>

#include <cstdint>
#include <vector>

inline std::vector<std::uint8_t> bgrBytes(const QImage &image)
{
    const QImage bgr = image.convertToFormat(QImage::Format_BGR888);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(std::size_t(3) * bgr.width() * bgr.height());
    for (int y = 0; y < bgr.height(); ++y)
        bytes.insert(bytes.end(), bgr.constScanLine(y), bgr.constScanLine(y) + 3 * bgr.width());
    return bytes;
}

inline std::vector<std::uint8_t> bgrBytes(const picturefile::Picture &picture)
{
    return picture.bgr;
}

// The top left `width` x `height` pixels of `picture`.
inline picturefile::Picture topLeft(const picturefile::Picture &picture, int width, int height)
{
    picturefile::Picture part{ width, height, {} };
    for (int y = 0; y < height; ++y)
        part.bgr.insert(part.bgr.end(), picture.row(y), picture.row(y) + part.rowBytes());
    return part;
}
