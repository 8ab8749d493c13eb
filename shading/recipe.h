// SPDX-License-Identifier: MIT
#pragma once

// The recipe of a picture: its shadings since the start of a run, which make
// it again, bit for bit, on any machine.
//
// A recipe is written in the command line's own words, so that it can be
// pasted back as it stands:
//
//   --shade 20x3 --shade 40:255,0,0
//
// Each --shade is R, the roughness (0 .. 255), then xN for N equal shadings
// in a row (N from 1 to MaxRepeat; x1 is left out), then :r,g,b for the
// colour chosen before them, written only where it changes: the first
// shading's is compared with the start colour. Consecutive equal shadings
// fold into one run, so a long run of clicks stays a few bytes.
//
// Every shading writes every pixel, so a picture shows its last shading
// alone; those before it only advance the noise generator. Its period is 2^32
// draws, 65,536 shadings, so rendering a recipe of any length costs one
// shading and a jump of the generator.

#include "shading.h"
#include "vocabulary.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shading {

// Equal shadings in a row.
struct ShadingRun
{
    std::int32_t roughness;
    Color color;
    std::uint64_t count;

    friend bool operator==(const ShadingRun &, const ShadingRun &) = default;
};

class Recipe
{
public:
    // The most shadings one --shade may repeat, and the longest recipe read:
    // what a reader accepts stays cheap to read and to render.
    static constexpr std::uint64_t MaxRepeat = 999'999'999;
    static constexpr std::size_t MaxTextSize = 1 << 20;

    // Adds `count` shadings with this roughness and colour, after the others.
    void add(std::int32_t roughness, Color color, std::uint64_t count = 1);

    bool empty() const { return m_runs.empty(); }
    const std::vector<ShadingRun> &runs() const { return m_runs; }
    std::uint64_t shadings() const { return m_shadings; }

    // "--shade 20x3 --shade 40:255,0,0"; empty for no shading.
    std::string text() const;

    friend bool operator==(const Recipe &, const Recipe &) = default;

private:
    std::vector<ShadingRun> m_runs;
    std::uint64_t m_shadings = 0;
};

// Reads one --shade value ("R", "RxN", "R:r,g,b" or "RxN:r,g,b"), whose
// colour, if it has none, is `previous`. On failure says why in `error`.
std::optional<ShadingRun> parseShade(std::string_view value, Color previous, std::string *error);

// Reads a recipe as Recipe::text() writes it; runs of spaces, tabs and line
// breaks may part its words. On failure says why in `error`.
std::optional<Recipe> parseRecipe(std::string_view text, std::string *error);

// Draws the recipe's picture on `target`, as its shadings from the start of a
// run would; a recipe without shadings draws nothing.
void renderRecipe(const Recipe &recipe, ShadingTarget &target);

} // namespace shading
