// SPDX-License-Identifier: MIT
// PPM pictures: binary, 8-bit, with the recipe in a comment.
#include "codecs.h"

#include <cctype>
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

} // namespace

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

} // namespace picturefile::codecs
