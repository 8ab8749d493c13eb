// SPDX-License-Identifier: MIT
#include "picturefile.h"

#include "codecs.h"
#include "shellwords.h"

#include <cctype>
#include <cstring>
#include <functional>

namespace picturefile {

// Moves pictures between memory and files, choosing the codec for each format. Reading goes from
// read() to decode(), which picks the reader by the file's first bytes and not by its name.
// Writing goes from savePicture() through writePicture(), which first asks cannotWrite() and then
// either streams the rows or sends out what encode() made whole. Both directions find their codec
// in one constant table, so the functions share no changing state.
Picture fromSurface(const std::uint8_t *bgrRows, int width, int height, std::size_t stride)
{
    // The leading std::size_t(3) makes the whole product std::size_t, where int arithmetic could
    // overflow.
    Picture picture{ width, height, std::vector<std::uint8_t>(std::size_t(3) * width * height) };
    // Only the pixels of each row are copied, so padding is dropped: at width 5 and stride 16, 15
    // bytes are taken and one is skipped.
    for (int y = 0; y < height; ++y)
        std::memcpy(picture.row(y), bgrRows + stride * std::size_t(y), picture.rowBytes());
    return picture;
}

namespace {

// The name's last part, past its last "/".
std::string_view baseName(std::string_view fileName)
{
    // Directories are cut off first so that a dot in one is not taken for an extension:
    // "out.d/picture" gives "picture", which formatFor() takes as PNG.
    const std::size_t slash = fileName.rfind('/');
    return slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
}

} // namespace

std::optional<Format> formatFor(std::string_view fileName)
{
    const std::string_view name = baseName(fileName);
    const std::size_t dot = name.rfind('.');
    // An empty name has no dot, so the first test catches it before name.size() - 1 could wrap
    // round. A name ending in a dot is PNG too.
    if (dot == std::string_view::npos || dot == 0 || dot == name.size() - 1)
        return Format::Png; // no extension, or a name such as ".png" that is all extension
    std::string suffix(name.substr(dot));
    // std::tolower() is undefined for negative values other than EOF, which a plain char above 127
    // may be, hence the cast.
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
            + ": use " + extensionList();
}

const FormatFacts &factsOf(Format format)
{
    for (const FormatFacts &facts : FormatTable)
        if (facts.format == format)
            return facts;
    // Reached only by a value outside the enumeration, since each named format has its row.
    return FormatTable[0];
}

namespace {

// Each format's reader and writer.
struct Codec
{
    Format format;
    ReadPicture (*read)(std::string_view bytes, Size size);
    std::string (*write)(const Picture &picture, const std::string &recipe);
};
// The lambdas fit writers with other parameters to the one function pointer type, which they can
// do because they capture nothing.
constexpr Codec Codecs[] = {
    { Format::Png, codecs::readPng, codecs::encodePng },
    { Format::Bmp, codecs::readBmp,
      [](const Picture &picture, const std::string &) {
          return codecs::encodeBmp(picture); // no place for a recipe
      } },
    { Format::Ppm, codecs::readPpm,
      [](const Picture &picture, const std::string &recipe) {
          return codecs::encodeNetpbm(picture, false, recipe);
      } },
    { Format::Pgm, codecs::readPpm,
      [](const Picture &picture, const std::string &recipe) {
          return codecs::encodeNetpbm(picture, true, recipe);
      } },
};

const Codec &codecOf(Format format)
{
    for (const Codec &codec : Codecs)
        if (codec.format == format)
            return codec;
    return Codecs[0];
}

} // namespace

std::string formatList(const std::function<std::string(const FormatFacts &)> &word)
{
    std::string list;
    const std::size_t count = std::size(FormatTable);
    // With four formats the separators are "", ", ", ", " and " or ", giving "a, b, c or d".
    for (std::size_t i = 0; i < count; ++i)
        list += (i == 0 ? "" : i + 1 == count ? " or " : ", ") + word(FormatTable[i]);
    return list;
}

std::string extensionList()
{
    return formatList([](const FormatFacts &facts) { return std::string(facts.extension); });
}

std::string nameList()
{
    return formatList([](const FormatFacts &facts) { return std::string(facts.name); });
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
    // isNull() goes first, so rowBytes() never sees a negative width. cannotWrite() makes the same
    // two tests in words; change both together.
    if (picture.isNull() || picture.bgr.size() != picture.rowBytes() * std::size_t(picture.height))
        return {};
    if (factsOf(format).greyOnly && !isGrey(picture))
        return {};
    return codecOf(format).write(picture, recipe);
}

ReadPicture read(const std::string &path, Size size, Reading reading)
{
    ReadPicture result;
    std::string bytes;
    // On success decode()'s own result is returned, its refusal still None; on failure, the one
    // readFile() filled in.
    return readFile(path, MaxFileSize, &bytes, &result.error, reading, &result.refusal)
            ? decode(bytes, size)
            : result;
}

ReadPicture decode(std::string_view bytes, Size size)
{
    ReadPicture result;
    // Checked here as well, because callers may pass bytes that never went through readFile().
    if (bytes.size() > MaxFileSize) {
        result.error = "larger than " + std::to_string(MaxFileSize) + " bytes";
        return result;
    }
    // The readers rely on this match: readPpm() starts at byte 2, just past the "P5" or "P6" found
    // here.
    for (const FormatFacts &facts : FormatTable)
        if (bytes.starts_with(facts.magic))
            return codecOf(facts.format).read(bytes, size);
    result.error = "not a " + nameList() + " picture";
    return result;
}

namespace {

// Why the picture cannot be written in `format`; empty where it can.
std::string cannotWrite(const Picture &picture, Format format)
{
    if (picture.isNull() || picture.bgr.size() != picture.rowBytes() * std::size_t(picture.height))
        return "the picture is empty";
    if (factsOf(format).greyOnly && !isGrey(picture))
        return "a " + std::string(factsOf(format).name)
                + " picture holds grey alone, and this one is in colour";
    return {};
}

} // namespace

// `reason` must not be null here, unlike in savePicture(), and is emptied when the picture can be
// written.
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
    // `why` collects the reason from either step, and save() is not called at all for a picture
    // the format cannot hold.
    std::string why = cannotWrite(picture, format);
    const bool saved = why.empty()
            && save(
                               [&](int fd, std::string *failure) {
                                   return writePicture(fd, picture, format, recipe, failure);
                               },
                               path, &why);
    // The caller's `reason` may be null, and is left as it was on success.
    if (!saved && reason)
        *reason = why;
    return saved;
}

} // namespace picturefile
