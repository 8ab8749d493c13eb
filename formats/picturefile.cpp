// SPDX-License-Identifier: MIT
#include "picturefile.h"

#include "codecs.h"

#include <cstring>

namespace picturefile {

Picture fromSurface(const std::uint8_t *bgrRows, int width, int height, std::size_t stride)
{
    Picture picture{ width, height, std::vector<std::uint8_t>(std::size_t(3) * width * height) };
    for (int y = 0; y < height; ++y)
        std::memcpy(picture.row(y), bgrRows + stride * std::size_t(y), picture.rowBytes());
    return picture;
}

std::optional<Format> formatFor(const QByteArray &fileName)
{
    const QByteArray name = fileName.mid(fileName.lastIndexOf('/') + 1);
    const qsizetype dot = name.lastIndexOf('.');
    if (dot <= 0 || dot == name.size() - 1)
        return Format::Png; // no extension, or a name such as ".png" that is all extension
    const QByteArray suffix = name.mid(dot).toLower();
    for (Format format : { Format::Png, Format::Bmp, Format::Ppm })
        if (suffix == extension(format))
            return format;
    return std::nullopt;
}

QString unsupportedFormat(const QByteArray &fileName)
{
    const QByteArray name = fileName.mid(fileName.lastIndexOf('/') + 1);
    return QString("unsupported format '%1': use .png, .bmp or .ppm")
            .arg(QString::fromLocal8Bit(name.mid(name.lastIndexOf('.'))));
}

QByteArray extension(Format format)
{
    switch (format) {
    case Format::Bmp:
        return ".bmp";
    case Format::Ppm:
        return ".ppm";
    case Format::Png:
        break;
    }
    return ".png";
}

QByteArray encode(const Picture &picture, Format format, const std::string &recipe)
{
    if (picture.isNull() || picture.bgr.size() != picture.rowBytes() * std::size_t(picture.height))
        return {};
    switch (format) {
    case Format::Bmp:
        return codecs::encodeBmp(picture);
    case Format::Ppm:
        return codecs::encodePpm(picture, recipe);
    case Format::Png:
        break;
    }
    return codecs::encodePng(picture, recipe);
}

ReadPicture read(const QByteArray &path, Size size, Reading reading)
{
    ReadPicture result;
    QByteArray bytes;
    return readFile(path, MaxFileSize, &bytes, &result.error, reading) ? decode(bytes, size)
                                                                       : result;
}

ReadPicture decode(const QByteArray &bytes, Size size)
{
    ReadPicture result;
    if (bytes.size() > MaxFileSize) {
        result.error = QString("larger than %1 bytes").arg(MaxFileSize);
        return result;
    }
    if (bytes.startsWith("P6"))
        return codecs::readPpm(bytes, size);
    if (bytes.startsWith("BM"))
        return codecs::readBmp(bytes, size);
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return codecs::readPng(bytes, size);
    result.error = "not a PNG, BMP or PPM picture";
    return result;
}

bool savePicture(const Picture &picture, Format format, const std::string &recipe,
                 const QByteArray &path, QString *reason)
{
    const QByteArray bytes = encode(picture, format, recipe);
    if (bytes.isEmpty()) {
        *reason = "the picture is empty";
        return false;
    }
    return save(bytes, path, reason);
}

} // namespace picturefile
