// SPDX-License-Identifier: MIT
// PNG pictures: written through libpng, and read through it as Qt reads them.
#include "codecs.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace picturefile::codecs {

namespace {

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
// What libpng may take of a text chunk, unpacked: a recipe longer than any
// the program reads, its key and libpng's own ends.
constexpr std::size_t TextChunkLimit = LongestRecipe + 1024;
// How many texts (and other chunks libpng keeps) a PNG may carry: libpng
// keeps six, our two and four more, such as the dates other programs add;
// their unpacked texts take a few MiB at most.
constexpr png_uint_32 TextChunks = 8;
// libpng hands each piece of the file to this; it gives up by longjmp.
void appendToBytes(png_structp png, png_bytep data, std::size_t length)
{
    auto *bytes = static_cast<std::string *>(png_get_io_ptr(png));
    try {
        bytes->append(reinterpret_cast<const char *>(data), length);
    } catch (...) {
        png_error(png, "out of memory");
    }
}

void flushNothing(png_structp) { }

// libpng reports a failure by jumping back to the setjmp() here, so nothing
// made after it may need destroying. `bytes` is empty on failure.
void writePng(const Picture &picture, png_text *texts, int textCount, std::string *bytes)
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

std::uint32_t bigEndian32(const char *at)
{
    const auto *byte = reinterpret_cast<const unsigned char *>(at);
    return std::uint32_t(byte[0]) << 24 | std::uint32_t(byte[1]) << 16 | std::uint32_t(byte[2]) << 8
            | byte[3];
}

// libpng reads from this; it gives up by longjmp.
struct PngInput
{
    std::string_view bytes;
    std::size_t at;
};

void readFromBytes(png_structp png, png_bytep data, std::size_t length)
{
    auto *input = static_cast<PngInput *>(png_get_io_ptr(png));
    if (input->bytes.size() - input->at < length)
        png_error(png, "the PNG picture is cut short");
    std::memcpy(data, input->bytes.data() + input->at, length);
    input->at += length;
}

// The most compressed image data a PNG of ours may still hold before its
// last row, unread: that row stored as it is (769 bytes, and a block
// header), the stream's end and checksum, and room for an encoder that adds
// empty blocks; libpng has read up to 8 KiB ahead already.
constexpr std::size_t LastRowData = 4096;

// How many bytes of image data (IDAT chunks' contents) the PNG holds from
// `at` on, `at` being where libpng has read to. Only the chunks' lengths and
// types are looked at, which libpng has read and checked as far as `at`.
std::size_t imageDataLeft(std::string_view bytes, std::size_t at)
{
    std::size_t left = 0;
    for (std::size_t chunk = 8; chunk <= bytes.size() && bytes.size() - chunk >= 12;) {
        const std::size_t data = chunk + 8;
        // A chunk cut short counts to the end of the file, where libpng would stop.
        const std::size_t end = data
                + std::min<std::size_t>(bigEndian32(bytes.data() + chunk), bytes.size() - data);
        const bool image = bytes.substr(chunk + 4, 4) == "IDAT";
        const std::size_t start = chunk;
        chunk = end + 4;
        if (end <= at)
            continue; // read already
        if (!image) {
            if (left > 0 || start >= at)
                break; // the image data ends before this chunk
            continue;
        }
        left += end - std::max(at, data);
    }
    return left;
}

// What libpng said of the file: its first error, to say why the picture
// could not be read, and its first word on a text chunk, which it then
// passed over, to say why the recipe cannot be trusted.
struct PngWords
{
    std::array<char, 256> error = {};
    std::array<char, 256> text = {};
};

void keepError(png_structp png, png_const_charp message)
{
    auto *words = static_cast<PngWords *>(png_get_error_ptr(png));
    std::snprintf(words->error.data(), words->error.size(), "%s", message);
    png_longjmp(png, 1);
}

// libpng's words on a chunk begin with its type: "zTXt: incorrect header check".
void keepTextWarning(png_structp png, png_const_charp message)
{
    auto *words = static_cast<PngWords *>(png_get_error_ptr(png));
    const std::string_view said = message;
    const bool text =
            said.starts_with("tEXt: ") || said.starts_with("zTXt: ") || said.starts_with("iTXt: ");
    if (text && words->text[0] == 0)
        std::snprintf(words->text.data(), words->text.size(), "%s", message);
}

// Why a text chunk libpng passed over leaves the recipe untrusted, from
// what libpng said of it.
std::string whyTextPassedOver(std::string_view said)
{
    if (said.ends_with(": no space in chunk cache"))
        return "it carries too many texts";
    if (said.ends_with(": CRC error"))
        return "its recipe is damaged: the checksum of its text chunk is wrong";
    // A compressed text that does not unpack, or unpacks to more than any
    // recipe: libpng says the same of both.
    if (said.starts_with("zTXt: "))
        return "its recipe is damaged: its compressed text does not unpack";
    return "its recipe is damaged: its text chunk is malformed (" + std::string(said) + ')';
}

// The PNG's "Recipe" texts, which must all say the same: its tEXt chunks as
// libpng has checked and kept them, whole, where libpng's own reading of
// tEXt would end a text at its first zero byte; its zTXt and iTXt chunks as
// libpng has unpacked them.
FoundRecipe recipeOf(png_structp png, png_infop info, const PngWords &words)
{
    FoundRecipe found;
    if (words.text[0] != 0) {
        found.error = whyTextPassedOver(words.text.data());
        return found;
    }
    std::vector<std::string_view> recipes;
    png_unknown_chunkp chunks = nullptr;
    const int chunkCount = png_get_unknown_chunks(png, info, &chunks);
    const std::string_view key(RecipeKey, sizeof RecipeKey); // with its ending zero
    for (int i = 0; i < chunkCount; ++i) {
        const std::string_view data(reinterpret_cast<const char *>(chunks[i].data), chunks[i].size);
        if (std::memcmp(chunks[i].name, "tEXt", 4) == 0 && data.starts_with(key))
            recipes.push_back(data.substr(key.size()));
    }
    png_textp texts = nullptr;
    const int textCount = png_get_text(png, info, &texts, nullptr);
    for (int i = 0; i < textCount; ++i) {
        const png_text &text = texts[i];
        if (std::strcmp(text.key, RecipeKey) == 0)
            recipes.emplace_back(text.text,
                                 text.compression > PNG_TEXT_COMPRESSION_zTXt ? text.itxt_length
                                                                              : text.text_length);
    }
    std::size_t unpacked = 0;
    for (const std::string_view recipe : recipes) {
        unpacked += recipe.size();
        if (unpacked > RecipeTextsUnpacked) {
            found.error = "it carries too many recipes";
            return found;
        }
        if (!found.take(std::string(recipe.substr(0, LongestRecipe))))
            return found;
    }
    return found;
}

// libpng allocates through these. It sizes a text chunk's buffer by the
// length the chunk claims, before reading it: nothing larger than a text it
// may take is given, so that a claim costs no more than the file.
constexpr std::size_t LargestAllocation = TextChunkLimit + 4096;

png_voidp allocateWithin(png_structp, png_alloc_size_t size)
{
    return size > LargestAllocation ? nullptr : std::malloc(size);
}

void release(png_structp, png_voidp memory)
{
    std::free(memory);
}

// Reads any PNG as 8-bit blue, green and red, as Qt's reader does: sixteen
// bits scaled to eight, grey and palettes expanded, alpha dropped, and the
// colour values taken as they stand, whatever gamma the file states. Its
// size is checked before any pixel is decoded, and every chunk is read, to
// the end. As with the writer, nothing made after setjmp() needs destroying;
// `picture` is sized before the rows are read.
bool readPng(PngInput *input, Size size, Picture *picture, FoundRecipe *recipe, std::string *error)
{
    PngWords words;
    png_structp png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, &words, keepError,
                                               keepTextWarning, nullptr, allocateWithin, release);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        *error = "out of memory";
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        if (error->empty())
            *error = words.error.data();
        return false;
    }
    png_set_read_fn(png, input, readFromBytes);
    // Any size the format allows is read as far as the header, to be named.
    png_set_user_limits(png, 0x7fffffff, 0x7fffffff);
    // Texts are read as far as a recipe may go, a few at most: a text that
    // unpacks to more, and texts past the few, are passed over, and said so.
    png_set_chunk_malloc_max(png, TextChunkLimit);
    png_set_chunk_cache_max(png, TextChunks);
    // tEXt chunks are kept as they are, unread; of the rest only the pixels
    // are read: colour profiles and the like are passed over unread.
    static constexpr png_byte Kept[] = "tEXt";
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_ALWAYS, Kept, 1);
    static constexpr png_byte Passed[] = "iCCP\0sPLT\0eXIf";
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
    for (int pass = 0; pass < passes; ++pass) {
        for (png_uint_32 y = 0; y < height; ++y) {
            // Once the last row is unpacked libpng unpacks whatever image
            // data follows, to its end, which a few megabytes can make
            // gigabytes of: what is left before it must be that row's share.
            if (pass == passes - 1 && y == height - 1) {
                const std::size_t left = imageDataLeft(input->bytes, input->at);
                if (left > LastRowData) {
                    *error = "image data follows the end of the picture (" + std::to_string(left)
                            + " bytes left for its last row)";
                    png_longjmp(png, 1);
                }
            }
            png_read_row(png, picture->row(int(y)), nullptr);
        }
    }
    png_read_end(png, info);
    if (input->at != input->bytes.size()) {
        *error = bytesAfter(input->bytes.size() - input->at);
        png_longjmp(png, 1);
    }
    *recipe = recipeOf(png, info, words);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

} // namespace

std::string encodePng(const Picture &picture, const std::string &recipe)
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
    std::string bytes;
    // Room for what a shading's noise usually packs to, so that it is seldom moved.
    const std::size_t expected = picture.bgr.size() / 2 + recipe.size() + 1024;
    bytes.reserve(expected);
    writePng(picture, texts.data(), recipe.empty() ? 1 : 2, &bytes);
    return bytes;
}

ReadPicture readPng(std::string_view bytes, Size size)
{
    ReadPicture result;
    PngInput input{ bytes, 0 };
    Picture picture;
    FoundRecipe found;
    if (!readPng(&input, size, &picture, &found, &result.error))
        return result;
    result.picture = std::move(picture);
    result.recipe = std::move(found.text);
    result.recipeError = found.error;
    if (!result.recipeError.empty())
        result.recipe.reset();
    return result;
}

} // namespace picturefile::codecs
