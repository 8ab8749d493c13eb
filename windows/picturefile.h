// SPDX-License-Identifier: MIT
#pragma once

// Pictures leaving the program: the formats a picture is written in, and
// writing it whole or not at all.
//
// The file name's extension chooses the format: ".bmp" BMP, ".ppm" PPM
// (binary), anything else PNG. Every format holds the 8-bit red, green and
// blue of each pixel exactly, so a written picture decodes to the very bytes
// that were shaded.

#include <QImage>
#include <QString>

#include <cstdint>

class QIODevice;

namespace picturefile {

// The picture held in plain blue, green, red rows (the drawing surface's
// layout), as an image of its own.
QImage fromSurface(const std::uint8_t *bgrRows, int width, int height);

// "PNG", "BMP" or "PPM", for QImageWriter.
QByteArray formatFor(const QString &fileName);

// Writes `picture` to `device` in `format`; on failure returns false and says why in `reason`.
bool write(const QImage &picture, QIODevice *device, const QByteArray &format, QString *reason);

// Writes `picture` to the file atomically: on failure nothing is left behind,
// an existing file keeps its contents, and `reason` says why.
bool save(const QImage &picture, const QString &fileName, QString *reason);

} // namespace picturefile
