// SPDX-License-Identifier: MIT
#include "picturefile.h"

#include "codecs.h"
#include "shellwords.h"

#include <cctype>
#include <cstring>

namespace picturefile {

Picture fromSurface(const std::uint8_t *bgrRows, int width, int height, std::size_t stride)
{
    Picture picture{ width, height, std::vector<std::uint8_t>(std::size_t(3) * width * height) };
    for (int y = 0; y < height; ++y)
        std::memcpy(picture.row(y), bgrRows + stride * std::size_t(y), picture.rowBytes());
    return picture;
}

namespace {

// The name's last part, past its last "/".
std::string_view baseName(std::string_view fileName)
{
    const std::size_t slash = fileName.rfind('/');
    return slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
}

} // namespace

std::optional<Format> formatFor(std::string_view fileName)
{
    const std::string_view name = baseName(fileName);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot == name.size() - 1)
        return Format::Png; // no extension, or a name such as ".png" that is all extension
    std::string suffix(name.substr(dot));
    for (char &c : suffix)
        c = char(std::tolower(std::uint8_t(c)));
    for (Format format : Formats)
        if (suffix == extension(format))
            return format;
    return std::nullopt;
}

std::string unsupportedFormat(std::string_view fileName)
{
    const std::string_view name = baseName(fileName);
    const std::size_t dot = name.rfind('.');
    return "unsupported format "
            + shading::shellQuoted(dot == std::string_view::npos ? name : name.substr(dot),
                                   shading::Quoting::Always)
            + ": use .png, .bmp, .ppm or .pgm";
}

std::string extension(Format format)
{
    switch (format) {
    case Format::Bmp:
        return ".bmp";
    case Format::Ppm:
        return ".ppm";
    case Format::Pgm:
        return ".pgm";
    case Format::Png:
        break;
    }
    return ".png";
}

bool isGrey(const Picture &picture)
{
    for (std::size_t i = 0; i + 2 < picture.bgr.size(); i += 3)
        if (picture.bgr[i] != picture.bgr[i + 1] || picture.bgr[i] != picture.bgr[i + 2])
            return false;
    return true;
}

std::string encode(const Picture &picture, Format format, const std::string &recipe)
{
    if (picture.isNull() || picture.bgr.size() != picture.rowBytes() * std::size_t(picture.height))
        return {};
    switch (format) {
    case Format::Bmp:
        return codecs::encodeBmp(picture);
    case Format::Ppm:
        return codecs::encodeNetpbm(picture, false, recipe);
    case Format::Pgm:
        return isGrey(picture) ? codecs::encodeNetpbm(picture, true, recipe) : std::string();
    case Format::Png:
        break;
    }
    return codecs::encodePng(picture, recipe);
}

ReadPicture read(const std::string &path, Size size, Reading reading)
{
    ReadPicture result;
    std::string bytes;
    return readFile(path, MaxFileSize, &bytes, &result.error, reading, &result.refusal)
            ? decode(bytes, size)
            : result;
}

ReadPicture decode(std::string_view bytes, Size size)
{
    ReadPicture result;
    if (bytes.size() > MaxFileSize) {
        result.error = "larger than " + std::to_string(MaxFileSize) + " bytes";
        return result;
    }
    if (bytes.starts_with("P6") || bytes.starts_with("P5"))
        return codecs::readPpm(bytes, size);
    if (bytes.starts_with("BM"))
        return codecs::readBmp(bytes, size);
    if (bytes.starts_with("\x89PNG\r\n\x1a\n"))
        return codecs::readPng(bytes, size);
    result.error = "not a PNG, BMP, PPM or PGM picture";
    return result;
}

namespace {

// Why the picture cannot be written in `format`; empty where it can.
std::string cannotWrite(const Picture &picture, Format format)
{
    if (picture.isNull() || picture.bgr.size() != picture.rowBytes() * std::size_t(picture.height))
        return "the picture is empty";
    if (format == Format::Pgm && !isGrey(picture))
        return "a PGM picture holds grey alone, and this one is in colour";
    return {};
}

} // namespace

bool writePicture(int fd, const Picture &picture, Format format, const std::string &recipe,
                  std::string *reason)
{
    *reason = cannotWrite(picture, format);
    if (!reason->empty())
        return false;
    // PPM and PGM rows go out as they are made; the others are made whole.
    if (format == Format::Ppm || format == Format::Pgm)
        return codecs::writeNetpbm(
                picture, format == Format::Pgm, recipe,
                [fd, reason](std::string_view piece) { return writeAll(fd, piece, reason); });
    return writeAll(fd, encode(picture, format, recipe), reason);
}

bool savePicture(const Picture &picture, Format format, const std::string &recipe,
                 const std::string &path, std::string *reason)
{
    std::string why = cannotWrite(picture, format);
    const bool saved = why.empty()
            && save(
                               [&](int fd, std::string *failure) {
                                   return writePicture(fd, picture, format, recipe, failure);
                               },
                               path, &why);
    if (!saved && reason)
        *reason = why;
    return saved;
}

} // namespace picturefile
