// SPDX-License-Identifier: MIT
// PPM and PGM pictures: binary, 8-bit, with the recipe in a comment.
#include "codecs.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstring>

namespace picturefile::codecs {

namespace {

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

// The text without the white space around it.
std::string_view trimmed(std::string_view text)
{
    const auto space = [](char c) { return std::isspace(std::uint8_t(c)) != 0; };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

// The header of a binary PPM ("P6") or PGM ("P5"), which can carry comments:
// the magic number, the comments, width and height, the largest value.
std::string netpbmHeader(const char *magic, const Picture &picture, const std::string &recipe)
{
    std::string bytes = std::string(magic) + "\n# " + Software + '\n';
    if (!recipe.empty())
        bytes += "# " + recipe + '\n';
    bytes += std::to_string(picture.width) + ' ' + std::to_string(picture.height) + "\n255\n";
    return bytes;
}

// Binary PPM: the header, then the rows of red, green and blue; or PGM, the
// header and the rows of grey, one byte a pixel (blue's, which a grey
// picture's red and green equal). The rows go out a piece at a time, so that
// no second copy of the picture is made.
bool writeNetpbm(const Picture &picture, bool grey, const std::string &recipe,
                 const std::function<bool(std::string_view)> &write)
{
    if (!write(netpbmHeader(grey ? "P5" : "P6", picture, recipe)))
        return false;
    std::array<char, 16 << 10> piece;
    std::size_t used = 0;
    for (std::size_t i = 0; i + 2 < picture.bgr.size(); i += 3) {
        if (used + 3 > piece.size()) {
            if (!write(std::string_view(piece.data(), used)))
                return false;
            used = 0;
        }
        if (grey) {
            piece[used++] = char(picture.bgr[i]);
        } else {
            piece[used++] = char(picture.bgr[i + 2]);
            piece[used++] = char(picture.bgr[i + 1]);
            piece[used++] = char(picture.bgr[i]);
        }
    }
    return write(std::string_view(piece.data(), used));
}

std::string encodeNetpbm(const Picture &picture, bool grey, const std::string &recipe)
{
    std::string bytes;
    bytes.reserve(picture.bgr.size() / (grey ? 3 : 1) + 128 + recipe.size());
    writeNetpbm(picture, grey, recipe, [&bytes](std::string_view piece) {
        bytes += piece;
        return true;
    });
    return bytes;
}

// Reads a binary PPM or PGM with a maximum of 255, the kinds written above;
// a comment that begins "--shade" is the picture's recipe.
ReadPicture readPpm(std::string_view bytes, Size size)
{
    const bool grey = bytes.starts_with("P5");
    const char *kind = grey ? "PGM" : "PPM";
    ReadPicture result;
    std::size_t at = 2;
    FoundRecipe found;
    // The header's three numbers, each after white space and comments.
    const auto number = [&]() -> std::optional<int> {
        while (at < bytes.size()) {
            const char c = bytes[at];
            if (c == '#') {
                const std::size_t end = std::min(bytes.find('\n', at), bytes.size());
                const std::string_view comment = trimmed(bytes.substr(at + 1, end - at - 1));
                if (comment.starts_with("--shade") && found.error.empty())
                    found.take(std::string(comment.substr(0, LongestRecipe)));
                at = end == bytes.size() ? end : end + 1;
            } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                ++at;
            } else {
                break;
            }
        }
        std::size_t end = at;
        while (end < bytes.size() && end - at < 10 && std::isdigit(std::uint8_t(bytes[end])))
            ++end;
        int value = 0;
        const auto [stop, error] = std::from_chars(bytes.data() + at, bytes.data() + end, value);
        const bool ok = end > at && error == std::errc() && stop == bytes.data() + end;
        at = end;
        return ok ? std::optional<int>(value) : std::nullopt;
    };
    const std::optional<int> width = number();
    const std::optional<int> height = number();
    const std::optional<int> maximum = number();
    if (!width || !height || !maximum || *width <= 0 || *height <= 0 || *maximum != 255
        || at >= bytes.size()) {
        result.error =
                grey ? "not a PGM picture of 8-bit greys" : "not a PPM picture of 8-bit colours";
        return result;
    }
    if (*width != size.width || *height != size.height) {
        result.error = wrongSize(std::uint32_t(*width), std::uint32_t(*height), size);
        return result;
    }
    ++at; // the one white space before the rows
    const std::size_t pixels = std::size_t(*width) * std::size_t(*height);
    const std::size_t pixelBytes = (grey ? 1 : 3) * pixels;
    if (bytes.size() - at < pixelBytes) {
        result.error = std::string("the ") + kind + " picture is cut short";
        return result;
    }
    if (bytes.size() - at > pixelBytes) {
        result.error = bytesAfter(bytes.size() - at - pixelBytes);
        return result;
    }
    Picture picture{ *width, *height, std::vector<std::uint8_t>(3 * pixels) };
    const auto *stored = reinterpret_cast<const std::uint8_t *>(bytes.data() + at);
    if (grey)
        for (std::size_t i = 0; i < pixels; ++i)
            std::memset(&picture.bgr[3 * i], stored[i], 3);
    else
        swapRedAndBlue(stored, picture.bgr.data(), picture.bgr.size());
    result.picture = std::move(picture);
    if (found.error.empty())
        result.recipe = std::move(found.text);
    result.recipeError = found.error;
    return result;
}

} // namespace picturefile::codecs
