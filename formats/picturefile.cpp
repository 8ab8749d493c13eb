// SPDX-License-Identifier: MIT
#include "picturefile.h"

#include "recipe.h"

#include <QRandomGenerator>

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace picturefile {

namespace {

// 96 dots per inch, the resolution a picture file states; never the screen's,
// which would make the same picture's files differ from machine to machine.
constexpr int DotsPerMeter = 3780;

// PNG is written with zlib's fastest level and no row filter. The noise in a
// shading leaves little for slower levels or filters to find, and filtering
// only scatters it: at roughness 20 this makes 91 KB in 2 ms, where libpng's
// adaptive filters make 100 KB in 3.4 ms and zlib's default level 107 KB in
// 30 ms; a smooth picture takes 5 KB.
constexpr int PngLevel = 1;
constexpr int PngFilters = PNG_FILTER_NONE;
// A recipe longer than this goes into a compressed text chunk.
constexpr std::size_t LongText = 256;

// The text chunks a PNG carries.
constexpr char SoftwareKey[] = "Software";
constexpr char RecipeKey[] = "Recipe";
// A recipe text read is cut just past the longest a recipe may be, which the
// recipe's reader then refuses as too long; and all the recipe texts of one
// file, repeats included, unpack to at most this many bytes.
constexpr std::size_t LongestRecipe = shading::Recipe::MaxTextSize + 1;
constexpr std::size_t RecipeTextsUnpacked = 4 * LongestRecipe;

const char Software[] = "vellumor " VELLUMOR_VERSION;

// libpng hands each piece of the file to this; it gives up by longjmp.
void appendToBytes(png_structp png, png_bytep data, std::size_t length)
{
    auto *bytes = static_cast<QByteArray *>(png_get_io_ptr(png));
    try {
        bytes->append(reinterpret_cast<const char *>(data), qsizetype(length));
    } catch (...) {
        png_error(png, "out of memory");
    }
}

void flushNothing(png_structp) { }

// libpng reports a failure by jumping back to the setjmp() here, so nothing
// made after it may need destroying. `bytes` is empty on failure.
void writePng(const Picture &picture, png_text *texts, int textCount, QByteArray *bytes)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        bytes->clear();
        return;
    }
    png_set_write_fn(png, bytes, appendToBytes, flushNothing);
    png_set_compression_level(png, PngLevel);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PngFilters);
    png_set_bgr(png);
    png_set_IHDR(png, info, png_uint_32(picture.width), png_uint_32(picture.height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    png_set_pHYs(png, info, DotsPerMeter, DotsPerMeter, PNG_RESOLUTION_METER);
    png_set_text(png, info, texts, textCount);
    png_write_info(png, info);
    for (int y = 0; y < picture.height; ++y)
        png_write_row(png, picture.row(y));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
}

QByteArray encodePng(const Picture &picture, const std::string &recipe)
{
    std::string software = Software;
    std::string softwareKey = SoftwareKey;
    std::string recipeKey = RecipeKey;
    std::string recipeText = recipe;
    std::array<png_text, 2> texts = {};
    texts[0].compression = PNG_TEXT_COMPRESSION_NONE;
    texts[0].key = softwareKey.data();
    texts[0].text = software.data();
    texts[0].text_length = software.size();
    texts[1].compression =
            recipe.size() > LongText ? PNG_TEXT_COMPRESSION_zTXt : PNG_TEXT_COMPRESSION_NONE;
    texts[1].key = recipeKey.data();
    texts[1].text = recipeText.data();
    texts[1].text_length = recipeText.size();
    QByteArray bytes;
    // Room for what a shading's noise usually packs to, so that it is seldom moved.
    const std::size_t expected = picture.bgr.size() / 2 + recipe.size() + 1024;
    bytes.reserve(qsizetype(expected));
    writePng(picture, texts.data(), recipe.empty() ? 1 : 2, &bytes);
    return bytes;
}

std::uint32_t bigEndian32(const char *at)
{
    const auto *byte = reinterpret_cast<const unsigned char *>(at);
    return std::uint32_t(byte[0]) << 24 | std::uint32_t(byte[1]) << 16 | std::uint32_t(byte[2]) << 8
            | byte[3];
}

// At most `limit` bytes of the zlib stream's content: enough to tell that a
// text is too long without unpacking all of it.
std::optional<std::string> inflateAtMost(QByteArrayView stream, std::size_t limit)
{
    constexpr std::size_t Piece = 64 << 10;
    z_stream z = {};
    if (inflateInit(&z) != Z_OK)
        return std::nullopt;
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(stream.data()));
    z.avail_in = uInt(stream.size());
    std::string text;
    int status = Z_OK;
    while (status == Z_OK && text.size() < limit) {
        const std::size_t had = text.size();
        const std::size_t room = std::min(Piece, limit - had);
        text.resize(had + room);
        z.next_out = reinterpret_cast<Bytef *>(text.data() + had);
        z.avail_out = uInt(room);
        status = inflate(&z, Z_NO_FLUSH);
        text.resize(had + room - z.avail_out);
        // Input used up without the stream's end: it is cut short.
        if (status == Z_BUF_ERROR || (status == Z_OK && z.avail_in == 0 && z.avail_out != 0))
            status = Z_DATA_ERROR;
    }
    inflateEnd(&z);
    if (status != Z_STREAM_END && text.size() < limit)
        return std::nullopt;
    return text;
}

// What a file says of its recipe: none, one, or why none can be trusted.
struct FoundRecipe
{
    std::optional<std::string> text;
    QString error;

    // Takes one more recipe text of the file's; false once the file's recipe
    // cannot be trusted.
    bool take(std::string found)
    {
        if (text && *text != found) {
            error = "it carries two different recipes";
            return false;
        }
        text = std::move(found);
        return true;
    }
    void damaged(const char *why) { error = QString("its recipe is damaged: %1").arg(why); }
};

// The PNG's "Recipe" texts, from tEXt, zTXt and iTXt chunks, which must all
// say the same. The chunks' layout has been checked by libpng already.
FoundRecipe pngRecipe(const QByteArray &bytes)
{
    FoundRecipe found;
    const QByteArray key = QByteArray(RecipeKey) + '\0';
    std::size_t unpacked = 0;
    const auto unpack = [&](QByteArrayView stream) {
        std::optional<std::string> text = inflateAtMost(stream, LongestRecipe);
        if (text)
            unpacked += text->size();
        return text;
    };
    qsizetype at = 8; // past the signature
    while (bytes.size() - at >= 12) {
        const std::uint32_t length = bigEndian32(bytes.constData() + at);
        if (length > std::uint32_t(bytes.size() - at - 12))
            break;
        const QByteArrayView typeAndData(bytes.constData() + at + 4, 4 + qsizetype(length));
        const QByteArrayView type = typeAndData.first(4);
        const QByteArrayView data = typeAndData.sliced(4);
        const std::uint32_t checksum = bigEndian32(bytes.constData() + at + 8 + length);
        at += 12 + qsizetype(length);
        if (type == "IEND")
            break;
        if ((type != "tEXt" && type != "zTXt" && type != "iTXt") || !data.startsWith(key))
            continue;
        if (crc32(0, reinterpret_cast<const Bytef *>(typeAndData.data()), uInt(typeAndData.size()))
            != checksum) {
            found.damaged("the checksum of its text chunk is wrong");
            return found;
        }
        const QByteArrayView text = data.sliced(key.size());
        const auto plain = [](QByteArrayView text) {
            return std::string(text.data(), std::min(std::size_t(text.size()), LongestRecipe));
        };
        std::optional<std::string> recipe;
        const char *why = "its text chunk is malformed";
        if (type == "tEXt") {
            recipe = plain(text);
        } else if (type == "zTXt") {
            // The compression method, 0 for zlib, then the stream.
            if (!text.isEmpty() && text.front() == 0) {
                why = "its compressed text does not unpack";
                recipe = unpack(text.sliced(1));
            }
        } else {
            // iTXt: whether the text is compressed and how, the language and
            // the translated key, each ended by a zero, then the text.
            const qsizetype language = text.size() > 2 ? text.indexOf('\0', 2) : -1;
            const qsizetype translated = language < 0 ? -1 : text.indexOf('\0', language + 1);
            const QByteArrayView body =
                    translated < 0 ? QByteArrayView() : text.sliced(translated + 1);
            if (translated >= 0 && text.at(0) == 0) {
                recipe = plain(body);
            } else if (translated >= 0 && text.at(0) == 1 && text.at(1) == 0) {
                why = "its compressed text does not unpack";
                recipe = unpack(body);
            }
        }
        if (!recipe) {
            found.damaged(why);
            return found;
        }
        if (unpacked > RecipeTextsUnpacked) {
            found.error = "it carries too many recipes";
            return found;
        }
        if (!found.take(std::move(*recipe)))
            return found;
    }
    return found;
}

// libpng reads from this; it gives up by longjmp.
struct PngInput
{
    const QByteArray *bytes;
    qsizetype at;
};

void readFromBytes(png_structp png, png_bytep data, std::size_t length)
{
    auto *input = static_cast<PngInput *>(png_get_io_ptr(png));
    if (std::size_t(input->bytes->size() - input->at) < length)
        png_error(png, "the PNG picture is cut short");
    std::memcpy(data, input->bytes->constData() + input->at, length);
    input->at += qsizetype(length);
}

// Keeps libpng's first error, to say why a picture could not be read.
void keepError(png_structp png, png_const_charp message)
{
    auto *error = static_cast<std::array<char, 256> *>(png_get_error_ptr(png));
    std::snprintf(error->data(), error->size(), "%s", message);
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) { }

QString wrongSize(std::uint32_t width, std::uint32_t height, Size size)
{
    return QString("a picture of %1 x %2 pixels, not %3 x %4")
            .arg(width)
            .arg(height)
            .arg(size.width)
            .arg(size.height);
}

QString bytesAfter(qsizetype count)
{
    return QString("%1 bytes follow the end of the picture").arg(count);
}

// Reads any PNG as 8-bit blue, green and red, as Qt's reader does: sixteen
// bits scaled to eight, grey and palettes expanded, alpha dropped, and the
// colour values taken as they stand, whatever gamma the file states. Its
// size is checked before any pixel is decoded, and every chunk is read, to
// the end. As with the writer, nothing made after setjmp() needs destroying;
// `picture` is sized before the rows are read.
bool readPngPixels(PngInput *input, Size size, Picture *picture, QString *error)
{
    std::array<char, 256> message = {};
    png_structp png =
            png_create_read_struct(PNG_LIBPNG_VER_STRING, &message, keepError, ignoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        *error = "out of memory";
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        if (error->isEmpty())
            *error = QString::fromLatin1(message.data());
        return false;
    }
    png_set_read_fn(png, input, readFromBytes);
    // Any size the format allows is read as far as the header, to be named.
    png_set_user_limits(png, 0x7fffffff, 0x7fffffff);
    // Only the pixels are read here: texts, colour profiles and the like are
    // passed over unread (the recipe is read on its own).
    static constexpr png_byte Passed[] = "tEXt\0zTXt\0iTXt\0iCCP\0sPLT\0eXIf";
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, Passed, sizeof Passed / 5);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (width != png_uint_32(size.width) || height != png_uint_32(size.height)) {
        *error = wrongSize(width, height, size);
        png_longjmp(png, 1);
    }
    png_set_scale_16(png);
    png_set_expand(png);
    png_set_gray_to_rgb(png);
    png_set_strip_alpha(png);
    png_set_bgr(png);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != std::size_t(3) * width)
        png_error(png, "unexpected row size");
    *picture = { size.width, size.height,
                 std::vector<std::uint8_t>(std::size_t(3) * width * height) };
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 y = 0; y < height; ++y)
            png_read_row(png, picture->row(int(y)), nullptr);
    png_read_end(png, nullptr);
    if (input->at != input->bytes->size()) {
        *error = bytesAfter(input->bytes->size() - input->at);
        png_longjmp(png, 1);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

ReadPicture readPng(const QByteArray &bytes, Size size)
{
    ReadPicture result;
    PngInput input{ &bytes, 0 };
    Picture picture;
    if (!readPngPixels(&input, size, &picture, &result.error))
        return result;
    result.picture = std::move(picture);
    FoundRecipe found = pngRecipe(bytes);
    result.recipe = std::move(found.text);
    result.recipeError = found.error;
    if (!result.recipeError.isEmpty())
        result.recipe.reset();
    return result;
}

void appendLittleEndian(QByteArray &bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes += char(value >> (8 * i) & 0xff);
}

std::uint32_t littleEndian(const QByteArray &bytes, qsizetype at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | std::uint8_t(bytes.at(at + i));
    return value;
}

// A BMP's two headers, and its rows of blue, green, red bytes, each padded to
// a multiple of four bytes, the bottom row first.
constexpr int BmpFileHeader = 14;
constexpr int BmpInfoHeader = 40;

std::size_t bmpRowBytes(int width)
{
    return (std::size_t(3) * std::size_t(width) + 3) & ~std::size_t(3);
}

QByteArray encodeBmp(const Picture &picture)
{
    const std::size_t rowBytes = bmpRowBytes(picture.width);
    const std::size_t pixelBytes = rowBytes * std::size_t(picture.height);
    QByteArray bytes = "BM";
    bytes.reserve(BmpFileHeader + BmpInfoHeader + qsizetype(pixelBytes));
    appendLittleEndian(bytes, std::uint32_t(BmpFileHeader + BmpInfoHeader + pixelBytes), 4);
    appendLittleEndian(bytes, 0, 4); // reserved
    appendLittleEndian(bytes, BmpFileHeader + BmpInfoHeader, 4);
    appendLittleEndian(bytes, BmpInfoHeader, 4);
    appendLittleEndian(bytes, std::uint32_t(picture.width), 4);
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
        bytes.append(reinterpret_cast<const char *>(picture.row(y)), qsizetype(picture.rowBytes()));
        bytes.append(qsizetype(rowBytes - picture.rowBytes()), '\0');
    }
    return bytes;
}

// Reads an uncompressed BMP of 24-bit pixels, the kind written above, whether
// its rows go up or down.
ReadPicture readBmp(const QByteArray &bytes, Size size)
{
    ReadPicture result;
    if (bytes.size() < BmpFileHeader + BmpInfoHeader
        || littleEndian(bytes, BmpFileHeader, 4) < BmpInfoHeader) {
        result.error = "not a BMP picture";
        return result;
    }
    const std::uint32_t offset = littleEndian(bytes, 10, 4);
    const auto width = std::int32_t(littleEndian(bytes, 18, 4));
    const auto height = std::int32_t(littleEndian(bytes, 22, 4));
    if (littleEndian(bytes, 28, 2) != 24 || littleEndian(bytes, 30, 4) != 0 || width <= 0
        || height == 0 || height == INT32_MIN) {
        result.error = "not a BMP picture of 24-bit uncompressed pixels";
        return result;
    }
    const int rows = height < 0 ? -height : height;
    if (width != size.width || rows != size.height) {
        result.error = wrongSize(std::uint32_t(width), std::uint32_t(rows), size);
        return result;
    }
    const std::size_t rowBytes = bmpRowBytes(width);
    const std::size_t end = offset + rowBytes * std::size_t(rows);
    if (end > std::size_t(bytes.size())) {
        result.error = "the BMP picture is cut short";
        return result;
    }
    if (end < std::size_t(bytes.size())) {
        result.error = bytesAfter(bytes.size() - qsizetype(end));
        return result;
    }
    Picture picture{ width, rows, std::vector<std::uint8_t>(std::size_t(3) * width * rows) };
    for (int y = 0; y < rows; ++y) {
        const int stored = height > 0 ? rows - 1 - y : y;
        std::memcpy(picture.row(y), bytes.constData() + offset + rowBytes * std::size_t(stored),
                    picture.rowBytes());
    }
    result.picture = std::move(picture);
    return result;
}

// Copies `size` bytes of pixels, three bytes each, from one order of red,
// green and blue to the other.
void swapRedAndBlue(const std::uint8_t *from, std::uint8_t *to, std::size_t size)
{
    for (std::size_t i = 0; i + 2 < size; i += 3) {
        to[i] = from[i + 2];
        to[i + 1] = from[i + 1];
        to[i + 2] = from[i];
    }
}

// Binary PPM, so that it can carry comments: "P6", the comments, width and
// height, the largest value, then the rows.
QByteArray encodePpm(const Picture &picture, const std::string &recipe)
{
    QByteArray bytes = QByteArray("P6\n# ") + Software + '\n';
    if (!recipe.empty())
        bytes += "# " + QByteArray::fromStdString(recipe) + '\n';
    bytes += QByteArray::number(picture.width) + ' ' + QByteArray::number(picture.height)
            + "\n255\n";
    const qsizetype header = bytes.size();
    bytes.resize(header + qsizetype(picture.bgr.size()));
    swapRedAndBlue(picture.bgr.data(), reinterpret_cast<std::uint8_t *>(bytes.data() + header),
                   picture.bgr.size());
    return bytes;
}

// Reads a binary PPM with a maximum of 255, the kind written above; a
// comment that begins "--shade" is the picture's recipe.
ReadPicture readPpm(const QByteArray &bytes, Size size)
{
    ReadPicture result;
    qsizetype at = 2;
    FoundRecipe found;
    // The header's three numbers, each after white space and comments.
    const auto number = [&]() -> std::optional<int> {
        while (at < bytes.size()) {
            const char c = bytes.at(at);
            if (c == '#') {
                const qsizetype end = bytes.indexOf('\n', at);
                const QByteArray comment =
                        bytes.mid(at + 1, (end < 0 ? bytes.size() : end) - at - 1).trimmed();
                if (comment.startsWith("--shade") && found.error.isEmpty())
                    found.take(comment.left(qsizetype(LongestRecipe)).toStdString());
                at = end < 0 ? bytes.size() : end + 1;
            } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                ++at;
            } else {
                break;
            }
        }
        qsizetype end = at;
        while (end < bytes.size() && end - at < 10 && std::isdigit(uchar(bytes.at(end))))
            ++end;
        bool ok = false;
        const int value = bytes.mid(at, end - at).toInt(&ok);
        at = end;
        return ok ? std::optional<int>(value) : std::nullopt;
    };
    const std::optional<int> width = number();
    const std::optional<int> height = number();
    const std::optional<int> maximum = number();
    if (!width || !height || !maximum || *width <= 0 || *height <= 0 || *maximum != 255
        || at >= bytes.size()) {
        result.error = "not a PPM picture of 8-bit colours";
        return result;
    }
    if (*width != size.width || *height != size.height) {
        result.error = wrongSize(std::uint32_t(*width), std::uint32_t(*height), size);
        return result;
    }
    ++at; // the one white space before the rows
    const qsizetype pixelBytes = qsizetype(3) * *width * *height;
    if (bytes.size() - at < pixelBytes) {
        result.error = "the PPM picture is cut short";
        return result;
    }
    if (bytes.size() - at > pixelBytes) {
        result.error = bytesAfter(bytes.size() - at - pixelBytes);
        return result;
    }
    Picture picture{ *width, *height, std::vector<std::uint8_t>(std::size_t(pixelBytes)) };
    swapRedAndBlue(reinterpret_cast<const std::uint8_t *>(bytes.constData() + at),
                   picture.bgr.data(), picture.bgr.size());
    result.picture = std::move(picture);
    if (found.error.isEmpty())
        result.recipe = std::move(found.text);
    result.recipeError = found.error;
    return result;
}

// A temporary file's name: short, so that a file whose own name is as long as
// the file system allows can still be replaced.
constexpr char TemporaryPrefix[] = ".vellumor-";
constexpr int TemporaryTries = 100;

bool fail(int error, QString *reason)
{
    *reason = QString::fromLocal8Bit(std::strerror(error));
    return false;
}

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return ".";
    return slash == 0 ? QByteArray("/") : path.left(slash);
}

// The file a path names once every symbolic link is followed.
QByteArray resolved(const QByteArray &path)
{
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.constData(), nullptr),
                                                           &std::free);
    return real ? QByteArray(real.get()) : path;
}

bool closeChecked(int fd, QString *reason)
{
    // After close() the descriptor is gone even when it reports an error.
    if (::close(fd) != 0 && errno != EINTR)
        return fail(errno, reason);
    return true;
}

// Reads what the descriptor gives, to its end, refusing more than a picture
// file may hold.
bool readAll(int fd, QByteArray *bytes, QString *reason)
{
    struct stat file = {};
    if (::fstat(fd, &file) == 0 && S_ISREG(file.st_mode)) {
        if (file.st_size > MaxFileSize) {
            *reason = QString("larger than %1 bytes").arg(MaxFileSize);
            return false;
        }
        bytes->reserve(qsizetype(file.st_size));
    }
    constexpr qsizetype Chunk = 64 << 10;
    for (;;) {
        if (bytes->size() > MaxFileSize) {
            *reason = QString("larger than %1 bytes").arg(MaxFileSize);
            return false;
        }
        const qsizetype had = bytes->size();
        bytes->resize(had + Chunk);
        const ssize_t got = ::read(fd, bytes->data() + had, Chunk);
        bytes->resize(had + std::max<qsizetype>(got, 0));
        if (got == 0)
            return true;
        if (got < 0 && errno != EINTR)
            return fail(errno, reason);
    }
}

bool writeInPlace(const QByteArray &bytes, const QByteArray &path, QString *reason)
{
    const int fd =
            ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0)
        return fail(errno, reason);
    if (!writeAll(fd, bytes, reason)) {
        ::close(fd);
        return false;
    }
    return closeChecked(fd, reason);
}

// Makes a new file beside `path` and returns its descriptor, or -1 with errno set.
int createTemporary(const QByteArray &path, QByteArray *temporary)
{
    const QByteArray folder = folderOf(path);
    for (int attempt = 0; attempt < TemporaryTries; ++attempt) {
        *temporary = folder + '/' + TemporaryPrefix
                + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        // Made with the usual permissions, as a new file of the user's would be.
        const int fd = ::open(temporary->constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// The replacement keeps the file's permissions and, where allowed, its owner.
bool keepAttributes(int fd, const struct stat &existing, QString *reason)
{
    if (::fchmod(fd, existing.st_mode & 07777) != 0)
        return fail(errno, reason);
    // Only root may give a file away; anyone else keeps the new file as theirs.
    if (::fchown(fd, existing.st_uid, existing.st_gid) != 0 && errno != EPERM)
        return fail(errno, reason);
    return true;
}

bool replace(const QByteArray &bytes, const QByteArray &path, const struct stat *existing,
             QString *reason)
{
    QByteArray temporary;
    const int fd = createTemporary(path, &temporary);
    if (fd < 0) {
        // A file the user may write in a folder they may not: only in place.
        if (existing && (errno == EACCES || errno == EPERM))
            return writeInPlace(bytes, path, reason);
        return fail(errno, reason);
    }
    bool written = !existing || keepAttributes(fd, *existing, reason);
    written = written && writeAll(fd, bytes, reason);
    // On disk before it takes the old file's place, so that a crash leaves one or the other.
    if (written && ::fsync(fd) != 0)
        written = fail(errno, reason);
    if (written)
        written = closeChecked(fd, reason);
    else
        ::close(fd);
    if (written && ::rename(temporary.constData(), path.constData()) != 0)
        written = fail(errno, reason);
    if (!written)
        ::unlink(temporary.constData());
    return written;
}

} // namespace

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
        return encodeBmp(picture);
    case Format::Ppm:
        return encodePpm(picture, recipe);
    case Format::Png:
        break;
    }
    return encodePng(picture, recipe);
}

ReadPicture read(const QByteArray &path, Size size)
{
    ReadPicture result;
    const int fd = ::open(path.constData(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        fail(errno, &result.error);
        return result;
    }
    QByteArray bytes;
    const bool whole = readAll(fd, &bytes, &result.error);
    ::close(fd);
    return whole ? decode(bytes, size) : result;
}

ReadPicture decode(const QByteArray &bytes, Size size)
{
    ReadPicture result;
    if (bytes.size() > MaxFileSize) {
        result.error = QString("larger than %1 bytes").arg(MaxFileSize);
        return result;
    }
    if (bytes.startsWith("P6"))
        return readPpm(bytes, size);
    if (bytes.startsWith("BM"))
        return readBmp(bytes, size);
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return readPng(bytes, size);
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

bool save(const QByteArray &bytes, const QByteArray &path, QString *reason)
{
    if (path.isEmpty())
        return fail(ENOENT, reason);
    struct stat target = {};
    if (::stat(path.constData(), &target) == 0) {
        if (S_ISDIR(target.st_mode))
            return fail(EISDIR, reason);
        if (!S_ISREG(target.st_mode))
            return writeInPlace(bytes, path, reason);
        return replace(bytes, resolved(path), &target, reason);
    }
    if (errno != ENOENT)
        return fail(errno, reason);
    struct stat link = {};
    if (::lstat(path.constData(), &link) == 0)
        return writeInPlace(bytes, path, reason); // a link to a file yet to be made: make it
    return replace(bytes, path, nullptr, reason);
}

bool writeAll(int fd, const QByteArray &bytes, QString *reason)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno, reason);
        }
        data += written;
        left -= written;
    }
    return true;
}

} // namespace picturefile
