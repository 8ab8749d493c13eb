// SPDX-License-Identifier: MIT
// BMP pictures: uncompressed, 24-bit.
#include "codecs.h"

#include <cstring>

namespace picturefile::codecs {

namespace {

void appendLittleEndian(std::string &bytes, std::uint32_t value, int size)
{
    // The lowest byte goes first: 3780, which is 0x0EC4, becomes C4 0E 00 00 in four bytes.
    for (int i = 0; i < size; ++i)
        bytes += char(value >> (8 * i) & 0xff);
}

// Does no bounds check of its own: the caller must know that `size` bytes stand at `at`.
std::uint32_t littleEndian(std::string_view bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | std::uint8_t(bytes[at + std::size_t(i)]);
    return value;
}

// A BMP's two headers, and its rows of blue, green, red bytes, each padded to
// a multiple of four bytes, the bottom row first.
constexpr int BmpFileHeader = 14;
constexpr int BmpInfoHeader = 40;

std::size_t bmpRowBytes(int width)
{
    // Adding 3 and clearing the low two bits rounds up to a multiple of four: width 5 gives 15
    // bytes, stored as 16, while width 256 gives 768, which stays.
    return (std::size_t(3) * std::size_t(width) + 3) & ~std::size_t(3);
}

} // namespace

std::string encodeBmp(const Picture &picture)
{
    const std::size_t rowBytes = bmpRowBytes(picture.width);
    const std::size_t pixelBytes = rowBytes * std::size_t(picture.height);
    std::string bytes = "BM";
    bytes.reserve(BmpFileHeader + BmpInfoHeader + pixelBytes);
    appendLittleEndian(bytes, std::uint32_t(BmpFileHeader + BmpInfoHeader + pixelBytes), 4);
    appendLittleEndian(bytes, 0, 4); // reserved
    appendLittleEndian(bytes, BmpFileHeader + BmpInfoHeader, 4);
    appendLittleEndian(bytes, BmpInfoHeader, 4);
    appendLittleEndian(bytes, std::uint32_t(picture.width), 4);
    // A positive height says that the bottom row comes first, so it must agree with the loop
    // below, which runs upwards.
    appendLittleEndian(bytes, std::uint32_t(picture.height), 4);
    appendLittleEndian(bytes, 1, 2); // planes
    appendLittleEndian(bytes, 24, 2); // bits a pixel
    appendLittleEndian(bytes, 0, 4); // no compression
    appendLittleEndian(bytes, std::uint32_t(pixelBytes), 4);
    appendLittleEndian(bytes, DotsPerMeter, 4);
    appendLittleEndian(bytes, DotsPerMeter, 4);
    appendLittleEndian(bytes, 0, 4); // colours in a palette: none
    appendLittleEndian(bytes, 0, 4); // colours that matter: all
    for (int y = picture.height - 1; y >= 0; --y) {
        bytes.append(reinterpret_cast<const char *>(picture.row(y)), picture.rowBytes());
        bytes.append(rowBytes - picture.rowBytes(), '\0');
    }
    return bytes;
}

// Reads an uncompressed BMP of 24-bit pixels, the kind written above, whether
// its rows go up or down.
ReadPicture readBmp(std::string_view bytes, Size size)
{
    ReadPicture result;
    // The fields read below end within these 54 bytes, so this check must come first. A longer
    // info header is let through, since the pixel offset is taken from the file.
    if (bytes.size() < BmpFileHeader + BmpInfoHeader
        || littleEndian(bytes, BmpFileHeader, 4) < BmpInfoHeader) {
        result.error = "not a BMP picture";
        return result;
    }
    const std::uint32_t offset = littleEndian(bytes, 10, 4);
    const auto width = std::int32_t(littleEndian(bytes, 18, 4));
    const auto height = std::int32_t(littleEndian(bytes, 22, 4));
    // INT32_MIN is refused because its negation below would overflow.
    if (littleEndian(bytes, 28, 2) != 24 || littleEndian(bytes, 30, 4) != 0 || width <= 0
        || height == 0 || height == INT32_MIN) {
        result.error = "not a BMP picture of 24-bit uncompressed pixels";
        return result;
    }
    // A negative height marks rows stored top first; its size is the number of rows.
    const int rows = height < 0 ? -height : height;
    // Checked before the picture is allocated, so the file's own numbers cannot ask for a huge
    // buffer.
    if (width != size.width || rows != size.height) {
        result.error = wrongSize(std::uint32_t(width), std::uint32_t(rows), size);
        return result;
    }
    const std::size_t rowBytes = bmpRowBytes(width);
    // The last row's padding counts too, so a file that leaves it out is reported as cut short.
    const std::size_t end = offset + rowBytes * std::size_t(rows);
    if (end > bytes.size()) {
        result.error = "the BMP picture is cut short";
        return result;
    }
    if (end < bytes.size()) {
        result.error = bytesAfter(bytes.size() - end);
        return result;
    }
    Picture picture{ width, rows, std::vector<std::uint8_t>(std::size_t(3) * width * rows) };
    for (int y = 0; y < rows; ++y) {
        // For 256 rows stored bottom first, y = 0 reads stored row 255; stored top first, it reads
        // row 0. Only the pixel bytes are copied, and the padding stays behind.
        const int stored = height > 0 ? rows - 1 - y : y;
        std::memcpy(picture.row(y), bytes.data() + offset + rowBytes * std::size_t(stored),
                    picture.rowBytes());
    }
    result.picture = std::move(picture);
    return result;
}

} // namespace picturefile::codecs
