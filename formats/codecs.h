// SPDX-License-Identifier: MIT
#pragma once

// Inside the picture files: each format's writer and reader (png.cpp,
// bmp.cpp, ppm.cpp), and what they share. picturefile.h is the way in.

#include "picturefile.h"

#include "identity.h"
#include "recipe.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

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
    std::string error;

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
    void damaged(const char *why) { error = std::string("its recipe is damaged: ") + why; }
};

inline std::string wrongSize(std::uint32_t width, std::uint32_t height, Size size)
{
    return "a picture of " + std::to_string(width) + " x " + std::to_string(height)
            + " pixels, not " + std::to_string(size.width) + " x " + std::to_string(size.height);
}

inline std::string bytesAfter(std::size_t count)
{
    return count == 1 ? std::string("1 byte follows the end of the picture")
                      : std::to_string(count) + " bytes follow the end of the picture";
}

std::string encodePng(const Picture &picture, const std::string &recipe);
ReadPicture readPng(std::string_view bytes, Size size);
std::string encodeBmp(const Picture &picture);
ReadPicture readBmp(std::string_view bytes, Size size);
// The PPM's bytes (the PGM's, where `grey`), whole, or handed to `write` a
// piece at a time.
std::string encodeNetpbm(const Picture &picture, bool grey, const std::string &recipe);
bool writeNetpbm(const Picture &picture, bool grey, const std::string &recipe,
                 const std::function<bool(std::string_view)> &write);
// Reads a PPM or a PGM.
ReadPicture readPpm(std::string_view bytes, Size size);

} // namespace picturefile::codecs
