// SPDX-License-Identifier: MIT
#include "recipefile.h"

#include "picture.h"

namespace picturefile {

// Whatever the recipe, the result is ImageSize by ImageSize.
Picture renderPicture(const shading::Recipe &recipe)
{
    shading::Picture picture;
    shading::renderRecipe(recipe, picture);
    // The surface's rows are the file's: taken over whole, not copied.
    return { shading::ImageSize, shading::ImageSize, std::move(picture.bytes) };
}

std::optional<shading::Recipe> recipeOf(const ReadPicture &read, std::string *why)
{
    // The order matters: a failed read is reported before anything about a recipe. In the last two
    // branches parseRecipe() has already put its reason in `why`, which the final one reads back
    // and prefixes.
    if (read.picture.isNull())
        *why = "cannot read: " + read.error;
    else if (!read.recipeError.empty())
        *why = read.recipeError;
    else if (!read.recipe)
        *why = "carries no recipe";
    else if (std::optional<shading::Recipe> recipe = shading::parseRecipe(*read.recipe, why))
        return recipe;
    else
        *why = "cannot read: its recipe is wrong: " + *why;
    return std::nullopt;
}

CheckedFile check(const ReadPicture &read)
{
    CheckedFile checked;
    checked.recipe = recipeOf(read, &checked.why);
    if (!checked.recipe) {
        using Problem = CheckedFile::Problem;
        // Tested in recipeOf()'s order. A recipe that was found but that parseRecipe() refused
        // counts as BadRecipe, as does a recipeError; NoRecipe is left for a readable picture with
        // neither.
        checked.problem = read.picture.isNull()            ? Problem::Unreadable
                : read.recipe || !read.recipeError.empty() ? Problem::BadRecipe
                                                           : Problem::NoRecipe;
        return checked;
    }
    const Picture expected = renderPicture(*checked.recipe);
    const Picture &found = read.picture;
    std::uint64_t differing = 0;
    // Three bytes make a pixel, and each comparison adds 0 or 1, so a pixel wrong in two of its
    // bytes still counts once.
    for (std::size_t i = 0; i < expected.bgr.size(); i += 3)
        differing += expected.bgr[i] != found.bgr[i] || expected.bgr[i + 1] != found.bgr[i + 1]
                || expected.bgr[i + 2] != found.bgr[i + 2];
    if (differing != 0) {
        // Keeps the rule that a recipe is returned only with Problem::None.
        checked.recipe.reset();
        checked.problem = CheckedFile::Problem::Differs;
        checked.differing = differing;
        checked.why = "differs from its recipe in " + std::to_string(differing)
                + (differing == 1 ? " pixel" : " pixels");
    }
    return checked;
}

} // namespace picturefile
