// SPDX-License-Identifier: MIT
// Fuzzes the reading of a picture's recipe, which comes from files anyone can
// craft: for any text it must answer at once, never crash, and whatever it
// accepts must write out as a recipe that reads back the same.

#include "recipe.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    std::string error;
    const std::optional<shading::Recipe> recipe = shading::parseRecipe(text, &error);
    if (!recipe) {
        if (error.empty())
            std::abort(); // a refusal says why
        return 0;
    }
    if (recipe->empty() || recipe->shadings() == 0)
        std::abort(); // an accepted recipe has shadings
    if (recipe->text().size() > shading::Recipe::MaxTextSize)
        std::abort(); // and its text reads back
    std::string again;
    const std::optional<shading::Recipe> reread = shading::parseRecipe(recipe->text(), &again);
    if (!reread || !(*reread == *recipe) || reread->text() != recipe->text())
        std::abort();
    return 0;
}
