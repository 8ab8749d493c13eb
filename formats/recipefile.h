// SPDX-License-Identifier: MIT
#pragma once

// A picture file's recipe, as --verify and the windows' Open read it: the
// file must be a picture the program can read (picturefile.h), carry one
// recipe that can be trusted and read, and hold that recipe's picture.

#include "picturefile.h"
#include "recipe.h"

#include <cstdint>
#include <optional>
#include <string>

namespace picturefile {

// The picture the recipe makes, from the start of a run.
Picture renderPicture(const shading::Recipe &recipe);

// The recipe of a file read as `read`, or none, saying why in `why`: the file
// cannot be read, carries no recipe, or a damaged, ambiguous or wrong one.
// The pixels are not looked at.
std::optional<shading::Recipe> recipeOf(const ReadPicture &read, std::string *why);

struct CheckedFile
{
    std::optional<shading::Recipe> recipe; // the recipe whose picture the file holds
    std::string why; // or why there is none, in --verify's words ("carries no recipe")
    // Which way it fell short, for those who say it in other words: the
    // file (or its bytes) could not be read as a picture (ReadPicture::refusal
    // says more), it carries no recipe, one that cannot be read, or a
    // picture that differs from its recipe's in `differing` pixels.
    enum class Problem { None, Unreadable, NoRecipe, BadRecipe, Differs };
    Problem problem = Problem::None;
    std::uint64_t differing = 0;
};
// The file's recipe, where the file holds that recipe's picture.
CheckedFile check(const ReadPicture &read);

} // namespace picturefile
