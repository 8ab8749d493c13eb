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
//
// A recipe's text tells every shading as it was made while that fits in
// MaxTextSize bytes, the most a reader takes, and its words, as the
// arguments of a command line, in MaxArgumentSpace. A longer history is told
// shorter, making the same picture: its oldest shadings become one run of as
// many shadings, with the roughness and colour of the last of them, so the
// newest are still told as they were made. Only a history of tens of
// trillions of shadings, whose count alone would not fit, is told with its
// count reduced by whole periods of the generator.

#include "noise.h"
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
    // The room a recipe's words may take among a command line's arguments:
    // Linux gives a program's arguments and environment together a quarter
    // of the stack's limit, 2 MiB by default, each word counted with its
    // ending zero and its pointer (8 bytes, 4 on 32-bit processors). What is
    // left, 128 KiB, holds the rest of the line and the environment.
    static constexpr std::size_t MaxArgumentSpace = (2 << 20) - (128 << 10);

    // Adds `count` shadings with this roughness and colour, after the others.
    void add(std::int32_t roughness, Color color, std::uint64_t count = 1);
    // Adds the shadings one --shade value asks for ("R", "RxN", "R:r,g,b" or
    // "RxN:r,g,b"); without a colour they keep the last one, or the start
    // colour. On failure says why in `error` and adds nothing.
    bool addShade(std::string_view value, std::string *error);

    // Adds the other recipe's shadings after these.
    void append(const Recipe &other);
    // The first `shadings` of these shadings (all of them where there are fewer).
    Recipe first(std::uint64_t shadings) const;
    // Takes the last shading away, if there is one.
    void removeLast();

    bool empty() const { return m_runs.empty(); }
    const std::vector<ShadingRun> &runs() const { return m_runs; }
    std::uint64_t shadings() const { return m_shadings; }

    // "--shade 20x3 --shade 40:255,0,0", at most MaxTextSize bytes and
    // MaxArgumentSpace as arguments; empty for no shading.
    std::string text() const;

    friend bool operator==(const Recipe &, const Recipe &) = default;

private:
    std::vector<ShadingRun> m_runs;
    std::uint64_t m_shadings = 0;
};

// The room the words of `text`, parted by single spaces, take as the
// arguments of a command line: each with its ending zero and an 8-byte pointer.
std::size_t argumentSpace(std::string_view text);

// Reads one --shade value ("R", "RxN", "R:r,g,b" or "RxN:r,g,b"), whose
// colour, if it has none, is `previous`. On failure says why in `error`.
std::optional<ShadingRun> parseShade(std::string_view value, Color previous, std::string *error);

// Reads a recipe as Recipe::text() writes it; runs of spaces, tabs and line
// breaks may part its words. On failure says why in `error`.
std::optional<Recipe> parseRecipe(std::string_view text, std::string *error);

// The command line that writes the recipe's picture to the file named
// `output` (bytes), ready to paste into a shell:
//   vellumor --shade 20x3 --output 'my picture.png'
// A name that begins with "-" is written as "./-...", so that it stays a name.
std::string commandLineFor(const Recipe &recipe, std::string_view output);

// Draws the recipe's picture on `target`, as its shadings from the start of a
// run would; a recipe without shadings draws nothing.
void renderRecipe(const Recipe &recipe, ShadingTarget &target);

// The noise generator as the recipe's shadings leave it, from the start of a
// run: the next shading from it is the one a further --shade would make.
NoiseGenerator noiseAfter(const Recipe &recipe);

} // namespace shading
