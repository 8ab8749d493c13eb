// SPDX-License-Identifier: MIT
#pragma once

// Inside the picture files: each format's writer and reader (png.cpp,
// bmp.cpp, ppm.cpp), and what they share. picturefile.h is the way in.

#include "picturefile.h"

#include "identity.h"
#include "recipe.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace picturefile::codecs {

// 96 dots per inch, the resolution a picture file states; never the screen's,
// which would make the same picture's files differ from machine to machine.
inline constexpr int DotsPerMeter = 3780;

// What the files name as the program that wrote them.
inline constexpr const char *Software = identity::NameAndVersion;

// A recipe text read is cut just past the longest a recipe may be, which the
// recipe's reader then refuses as too long; and all the recipe texts of one
// file, repeats included, unpack to at most this many bytes.
inline constexpr std::size_t LongestRecipe = shading::Recipe::MaxTextSize + 1;
inline constexpr std::size_t RecipeTextsUnpacked = 4 * LongestRecipe;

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

inline QString wrongSize(std::uint32_t width, std::uint32_t height, Size size)
{
    return QString("a picture of %1 x %2 pixels, not %3 x %4")
            .arg(width)
            .arg(height)
            .arg(size.width)
            .arg(size.height);
}

inline QString bytesAfter(qsizetype count)
{
    return count == 1 ? QString("1 byte follows the end of the picture")
                      : QString("%1 bytes follow the end of the picture").arg(count);
}

QByteArray encodePng(const Picture &picture, const std::string &recipe);
ReadPicture readPng(const QByteArray &bytes, Size size);
QByteArray encodeBmp(const Picture &picture);
ReadPicture readBmp(const QByteArray &bytes, Size size);
QByteArray encodePpm(const Picture &picture, const std::string &recipe);
ReadPicture readPpm(const QByteArray &bytes, Size size);

} // namespace picturefile::codecs
