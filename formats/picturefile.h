// SPDX-License-Identifier: MIT
#pragma once

// Pictures in files: the formats a picture is written in, the bytes of each
// (each format in a file of its own, codecs.h), reading them back, and
// putting them where the user asked (safefile.h).
//
// The file name's extension chooses the format, whatever its case: ".png",
// ".bmp", ".ppm" or ".pgm" (binary, the last for grey pictures alone); a name
// without one is PNG, and any other is refused. Every format holds the 8-bit
// red, green and blue of each pixel exactly (a PGM the one grey of each), so
// a written picture decodes to the very bytes that were shaded.
// The bytes depend on the picture alone: the resolution is fixed, and no
// time or varying text is written, so the window's Save, the clipboard and
// the command line give the same file for the same clicks.
//

#include "safefile.h"
#include "vocabulary.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace picturefile {

enum class Format { Png, Bmp, Ppm, Pgm };
// Every format, in the order the program names them.
constexpr Format Formats[] = { Format::Png, Format::Bmp, Format::Ppm, Format::Pgm };

// What the program knows of each format, in one table, which the reading
// and writing here, the command line's words and the windows' file dialogs
// go by, and a test holds the shells' completions to.
struct FormatFacts
{
    Format format;
    std::string_view name; // "PNG"
    std::string_view extension; // ".png"
    std::string_view magic; // what a file of the format begins with
    bool keepsRecipe; // and so opens in the windows, and verifies
    bool greyOnly; // holds grey pictures alone
};
inline constexpr FormatFacts FormatTable[] = {
    { Format::Png, "PNG", ".png", "\x89PNG\r\n\x1a\n", true, false },
    { Format::Bmp, "BMP", ".bmp", "BM", false, false },
    { Format::Ppm, "PPM", ".ppm", "P6", true, false },
    { Format::Pgm, "PGM", ".pgm", "P5", true, true },
};
const FormatFacts &factsOf(Format format);
// A word of each format, in the table's order, for a sentence: "a, b, c or d".
std::string formatList(const std::function<std::string(const FormatFacts &)> &word);
// The formats' extensions, or names, so: ".png, .bmp, .ppm or .pgm".
std::string extensionList();
std::string nameList();

// A picture as it goes into a file: rows of blue, green, red bytes, the top
// row first, with nothing between them, as the drawing surface lays them out.
// Empty (null) when there is none.
struct Picture
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bgr;

    bool isNull() const { return width <= 0 || height <= 0; }
    const std::uint8_t *row(int y) const { return bgr.data() + rowBytes() * std::size_t(y); }
    std::uint8_t *row(int y) { return bgr.data() + rowBytes() * std::size_t(y); }
    std::size_t rowBytes() const { return std::size_t(3) * std::size_t(width); }

    friend bool operator==(const Picture &, const Picture &) = default;
};

// The picture held in blue, green, red rows `stride` bytes apart.
Picture fromSurface(const std::uint8_t *bgrRows, int width, int height, std::size_t stride);

// The format the name's extension asks for; none for an extension that is
// not ".png", ".bmp", ".ppm" or ".pgm".
std::optional<Format> formatFor(std::string_view fileName);
// What to tell the user when formatFor() has none.
std::string unsupportedFormat(std::string_view fileName);
// ".png", ".bmp", ".ppm" or ".pgm".
inline std::string extension(Format format)
{
    return std::string(factsOf(format).extension);
}

// Whether every pixel is grey, red, green and blue alike: what a PGM holds.
bool isGrey(const Picture &picture);

// The bytes of the picture's file in `format`. A PNG carries the program's
// name and version and the picture's recipe (shading/recipe.h) in text
// chunks, "Software" and "Recipe", compressed when long; a PPM or PGM carries
// them in header comments; a BMP has no place for them. A PGM holds grey
// pictures alone: nothing (empty) for another.
std::string encode(const Picture &picture, Format format, const std::string &recipe = {});

// The size of the pictures read back: the program's own, 256 x 256, unless
// a caller asks for another.
struct Size
{
    int width = shading::ImageSize;
    int height = shading::ImageSize;
};

// A picture file read back: a PNG of any kind, a BMP of 24-bit pixels as
// written here, or a binary PPM or PGM of 8 bits, of the size asked for.
// The header is read first, and a picture of another size is refused before
// any pixel is decoded; a file larger than MaxFileSize is not read at all, so
// reading any file takes a few MiB and milliseconds at most. A file cut short
// or with bytes after its picture is refused too.
//
// The recipe is read from a PNG's "Recipe" text (tEXt, zTXt or iTXt chunks)
// and from a PPM or PGM comment that begins "--shade". A file may repeat its recipe,
// but one that carries two different recipes carries none that can be
// trusted, and neither can a damaged one (a text chunk whose checksum is
// wrong, or whose compressed text does not unpack): `recipeError` says so.
struct ReadPicture
{
    Picture picture; // null when the file could not be read
    std::optional<std::string> recipe; // none when the file carries none
    std::string error; // why the picture could not be read
    // Where the file itself was refused, which way; None where its bytes
    // were read, whatever they hold.
    Refusal refusal = Refusal::None;
    std::string recipeError; // why the recipe could not be read, the picture being whole
};
constexpr std::size_t MaxFileSize = 4 << 20;
ReadPicture read(const std::string &path, Size size = {}, Reading reading = Reading::AnyFile);
// The same from the file's bytes.
ReadPicture decode(std::string_view bytes, Size size = {});

// Writes the picture's file in `format` to the open descriptor `fd`, as
// encode() makes it; false after saying why in `reason`.
bool writePicture(int fd, const Picture &picture, Format format, const std::string &recipe,
                  std::string *reason);
// Writes the picture's file in `format` to the file named `path`, saved so (safefile.h).
bool savePicture(const Picture &picture, Format format, const std::string &recipe,
                 const std::string &path, std::string *reason);

} // namespace picturefile
