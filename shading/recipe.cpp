// SPDX-License-Identifier: MIT
#include "recipe.h"

#include "shellwords.h"

#include <algorithm>
#include <charconv>
#include <numeric>

namespace shading {

namespace {

// Turns a list of shadings into text and back, and renders the picture it describes. Shadings are
// kept as runs of equal roughness and colour. Parsing goes from words to runs through parseShade()
// and add(), and text() goes the other way, leaving out a colour that has not changed, so both
// sides must start from StartColor. Rendering draws one shading, the last: the earlier ones count
// only through how far they moved the noise generator. The shortening of long recipes rests on
// that.
constexpr std::string_view ShadeOption = "--shade";
// One draw a pixel: 256 * 256 = 65536 draws, so the period below comes to 65536 shadings as well.
constexpr std::uint64_t DrawsPerShading = std::uint64_t(ImageSize) * ImageSize;
// Shadings after which the noise generator is back where it started: 2^32 draws.
constexpr std::uint64_t ShadingsPerPeriod = (std::uint64_t(1) << 32) / DrawsPerShading;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Signs, spaces and empty text all fail here, which lets parseShade() tell a malformed value from
// one out of range.
bool isNumber(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// A whole number of at most `digits` decimal digits, and nothing else.
std::optional<std::uint64_t> readNumber(std::string_view text, std::size_t digits)
{
    // Leading zeros go before the length is checked, so "0255" passes as three digits; the last
    // character stays, so "000" reads as 0.
    while (text.size() > 1 && text.front() == '0')
        text.remove_prefix(1);
    if (text.empty() || text.size() > digits)
        return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<std::uint8_t> readByte(std::string_view text)
{
    const std::optional<std::uint64_t> value = readNumber(text, 3);
    if (!value || *value > 255)
        return std::nullopt;
    return static_cast<std::uint8_t>(*value);
}

// A count of 1 is left out, as is a colour passed as null: roughness 40 three times in a new
// colour gives "--shade 40x3:10,20,30", and once in the same colour "--shade 40".
void appendRun(std::string &text, std::int32_t roughness, std::uint64_t count,
               const Color *changedColor)
{
    if (!text.empty())
        text += ' ';
    text += ShadeOption;
    text += ' ';
    text += std::to_string(roughness);
    if (count != 1)
        text += 'x' + std::to_string(count);
    if (changedColor)
        text += ':' + std::to_string(changedColor->red) + ',' + std::to_string(changedColor->green)
                + ',' + std::to_string(changedColor->blue);
}

} // namespace

// Neighbouring runs that are equal merge and a count of 0 is dropped, so no run here is empty and
// the last one is always a shading to render. m_shadings stays the sum of the counts.
void Recipe::add(std::int32_t roughness, Color color, std::uint64_t count)
{
    if (count == 0)
        return;
    m_shadings += count;
    if (!m_runs.empty() && m_runs.back().roughness == roughness && m_runs.back().color == color) {
        m_runs.back().count += count;
        return;
    }
    m_runs.push_back({ roughness, color, count });
}

namespace {

// Appends the run's --shade words: more than one where its count is more
// than one may say. `before` is the colour of the shading before it.
void appendRuns(std::string &text, const ShadingRun &run, Color before)
{
    // A count of 2500000000 becomes 999999999, 999999999 and 500000002. Only the first piece may
    // name the colour, since the others inherit it, and add() merges the pieces again on reading.
    std::uint64_t left = run.count;
    bool first = true;
    while (left > 0) {
        const std::uint64_t count = left < Recipe::MaxRepeat ? left : Recipe::MaxRepeat;
        appendRun(text, run.roughness, count, first && run.color != before ? &run.color : nullptr);
        left -= count;
        first = false;
    }
}

std::string textOf(const std::vector<ShadingRun> &runs)
{
    std::string text;
    Color color = StartColor;
    for (const ShadingRun &run : runs) {
        appendRuns(text, run, color);
        color = run.color;
    }
    return text;
}

// The longest --shade words, with a space: "--shade 255x999999999:255,255,255 ".
constexpr std::size_t LongestWords = 34;
// Ties the limits together at compile time: raising MaxTextSize without enough argument space
// stops the build.
static_assert((Recipe::MaxTextSize / 2 / LongestWords + 2) * (LongestWords + 1 + 2 * 8)
              < Recipe::MaxArgumentSpace);

// The same picture told in at most Recipe::MaxTextSize bytes (see recipe.h),
// and so in at most Recipe::MaxArgumentSpace as arguments: a kept run's words
// take at most LongestWords + 1 + 2 * 8 bytes there, and half the text's
// room of them a little over 0.7 MiB.
std::vector<ShadingRun> shortened(const std::vector<ShadingRun> &runs)
{
    // The newest runs, as many as fill half the room, stay as they are; the
    // older ones fold into one run that takes the colour of the last of them,
    // so the text of those kept does not change.
    constexpr std::size_t Kept = Recipe::MaxTextSize / 2;
    // Needs at least one run. The newest is kept whatever its size, and each size is an upper
    // estimate, every word pair counted at its longest.
    std::size_t first = runs.size() - 1;
    std::size_t size = (runs.back().count / Recipe::MaxRepeat + 1) * LongestWords;
    while (first > 0) {
        const std::size_t more = (runs[first - 1].count / Recipe::MaxRepeat + 1) * LongestWords;
        if (size + more > Kept)
            break;
        size += more;
        --first;
    }
    std::vector<ShadingRun> result;
    if (first > 0) {
        // Folding keeps the total count, and with it the generator's state at the last shading.
        // Runs of 3, 5 and 2 folded before a kept run become one run of 10.
        const std::uint64_t folded = std::accumulate(
                runs.begin(), runs.begin() + std::ptrdiff_t(first), std::uint64_t(0),
                [](std::uint64_t sum, const ShadingRun &run) { return sum + run.count; });
        result.push_back({ runs[first - 1].roughness, runs[first - 1].color, folded });
    }
    result.insert(result.end(), runs.begin() + std::ptrdiff_t(first), runs.end());
    std::size_t words = 0;
    for (const ShadingRun &run : result)
        words += run.count / Recipe::MaxRepeat + 1;
    if (words * LongestWords <= Recipe::MaxTextSize)
        return result;
    // Counts too large to tell: whole periods of the generator taken out of
    // each run leave the picture as it is, as long as the last run keeps
    // at least one shading.
    for (ShadingRun &run : result)
        run.count %= ShadingsPerPeriod;
    // A last count of 131072 leaves 0, and erasing that run would show an earlier run's roughness
    // and colour; one whole period puts it back without moving the generator.
    if (result.back().count == 0)
        result.back().count = ShadingsPerPeriod;
    // textOf() writes nothing for an empty run but still takes over its colour, so the next run
    // could leave out a colour the text never named.
    std::erase_if(result, [](const ShadingRun &run) { return run.count == 0; });
    return result;
}

} // namespace

void Recipe::append(const Recipe &other)
{
    for (const ShadingRun &run : other.m_runs)
        add(run.roughness, run.color, run.count);
}

// Cuts inside a run where needed: of runs of 3 and 5, the first 4 shadings are runs of 3 and 1.
// Asking for more than there are gives the whole recipe.
Recipe Recipe::first(std::uint64_t shadings) const
{
    Recipe result;
    for (const ShadingRun &run : m_runs) {
        if (shadings == 0)
            break;
        const std::uint64_t taken = std::min(run.count, shadings);
        result.add(run.roughness, run.color, taken);
        shadings -= taken;
    }
    return result;
}

void Recipe::removeLast()
{
    if (m_runs.empty())
        return;
    --m_shadings;
    if (--m_runs.back().count == 0)
        m_runs.pop_back();
}

// Each space between words stands for the terminator of the word before it, the 1 for the last
// word's, and each word takes an 8-byte pointer. "--shade 5" needs 9 + 1 + 2 * 8 = 26 bytes. Words
// must be parted by single spaces, as textOf() writes them.
std::size_t argumentSpace(std::string_view text)
{
    if (text.empty())
        return 0;
    const auto words = std::size_t(std::count(text.begin(), text.end(), ' ')) + 1;
    return text.size() + 1 + words * 8;
}

std::string Recipe::text() const
{
    std::string text = textOf(m_runs);
    if (text.size() > MaxTextSize || argumentSpace(text) > MaxArgumentSpace)
        text = textOf(shortened(m_runs));
    return text;
}

// A value without a colour takes that of the run before it, or StartColor, mirroring textOf(). On
// failure the recipe is unchanged and the reason is in `error`, which must not be null.
bool Recipe::addShade(std::string_view value, std::string *error)
{
    const std::optional<ShadingRun> run =
            parseShade(value, m_runs.empty() ? StartColor : m_runs.back().color, error);
    if (run)
        add(run->roughness, run->color, run->count);
    return run.has_value();
}

// Reads from the right: the colour after the colon is cut off, then the count after the x, and
// what remains must be the roughness.
std::optional<ShadingRun> parseShade(std::string_view value, Color previous, std::string *error)
{
    const auto fail = [&](const char *why) {
        *error = "--shade " + shellQuoted(value, Quoting::Always) + ": " + why;
        return std::nullopt;
    };
    constexpr const char *NotAShading = "not R, RxN, R:r,g,b or RxN:r,g,b";
    ShadingRun run{ 0, previous, 1 };
    std::string_view rest = value;
    const std::size_t colon = rest.find(':');
    if (colon != std::string_view::npos) {
        const std::string_view parts = rest.substr(colon + 1);
        const std::size_t first = parts.find(',');
        // A missing first comma carries over as npos, so one check covers both. A third comma ends
        // up in the blue part, which then is no number.
        const std::size_t second =
                first == std::string_view::npos ? first : parts.find(',', first + 1);
        if (second == std::string_view::npos)
            return fail(NotAShading);
        const std::string_view red = parts.substr(0, first);
        const std::string_view green = parts.substr(first + 1, second - first - 1);
        const std::string_view blue = parts.substr(second + 1);
        if (!isNumber(red) || !isNumber(green) || !isNumber(blue))
            return fail(NotAShading);
        if (!readByte(red) || !readByte(green) || !readByte(blue))
            return fail("each colour part must be 0 to 255");
        run.color = { *readByte(red), *readByte(green), *readByte(blue) };
        rest = rest.substr(0, colon);
    }
    const std::size_t times = rest.find('x');
    if (times != std::string_view::npos) {
        const std::string_view digits = rest.substr(times + 1);
        if (!isNumber(digits))
            return fail(NotAShading);
        // More than nine digits gives no value, so an overlong count gets the range message and
        // cannot overflow.
        const std::optional<std::uint64_t> count = readNumber(digits, 9);
        if (!count || *count == 0 || *count > Recipe::MaxRepeat)
            return fail("the repeat count must be 1 to 999999999");
        run.count = *count;
        rest = rest.substr(0, times);
    }
    if (!isNumber(rest))
        return fail(NotAShading);
    const std::optional<std::uint8_t> roughness = readByte(rest);
    if (!roughness)
        return fail("the roughness must be 0 to 255");
    run.roughness = *roughness;
    return run;
}

std::optional<Recipe> parseRecipe(std::string_view text, std::string *error)
{
    // Checked before splitting, so the list of words stays bounded too.
    if (text.size() > Recipe::MaxTextSize) {
        *error = "the recipe is longer than " + std::to_string(Recipe::MaxTextSize) + " bytes";
        return std::nullopt;
    }
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        if (isSpace(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && !isSpace(text[end]))
            ++end;
        words.push_back(text.substr(at, end - at));
        at = end;
    }
    if (words.empty()) {
        *error = "the recipe has no shading";
        return std::nullopt;
    }
    Recipe recipe;
    for (std::size_t i = 0; i < words.size(); i += 2) {
        // The second condition catches a final --shade with no value, before words[i + 1] is read.
        if (words[i] != ShadeOption || i + 1 == words.size()) {
            *error = "expected --shade and its value, found "
                    + shellQuoted(words[i], Quoting::Always);
            return std::nullopt;
        }
        if (!recipe.addShade(words[i + 1], error))
            return std::nullopt;
    }
    return recipe;
}

std::string commandLineFor(const Recipe &recipe, std::string_view output)
{
    // A name such as -a would be taken for an option; ./-a names the same file.
    const std::string name =
            output.starts_with('-') ? "./" + std::string(output) : std::string(output);
    return "vellumor " + recipe.text() + " --output " + shellQuoted(name);
}

namespace {

// The generator after `shadings` shadings from the start, each a full
// period's share of draws.
NoiseGenerator noiseAfterShadings(std::uint64_t shadings)
{
    NoiseGenerator noise;
    // Reducing first keeps the product below 2^32: 65537 shadings skip just 65536 draws.
    noise.skip(shadings % ShadingsPerPeriod * DrawsPerShading);
    return noise;
}

} // namespace

void renderRecipe(const Recipe &recipe, ShadingTarget &target)
{
    // Leaves the target untouched, and keeps shadings() - 1 below from wrapping around.
    if (recipe.empty())
        return;
    NoiseGenerator noise = noiseAfterShadings(recipe.shadings() - 1);
    const ShadingRun &last = recipe.runs().back();
    shadeArea(noise, last.roughness, last.color, target);
}

// Counts the last shading too, where renderRecipe() stops one short of it, so the next shading
// goes on from here.
NoiseGenerator noiseAfter(const Recipe &recipe)
{
    return noiseAfterShadings(recipe.shadings());
}

} // namespace shading
