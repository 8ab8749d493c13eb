// SPDX-License-Identifier: MIT
// The help, and the line for wrong arguments.
#include "commandline.h"
#include "options.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace options;

namespace {

// Builds two texts about the command line, the full help and the one-line complaint with its
// usage, and returns them as strings without printing. The help goes over the table of options
// twice: first to measure the widest name, then to write each entry against that width. Marks in
// an option's help are filled in before it is wrapped, so that line lengths count the words
// finally shown.
constexpr std::string_view Description =
        "Paints the picture of a rough, shaded surface. Without options it opens\n"
        "its windows, on the picture in FILE if one is named, to go on from it;\n"
        "with --shade and --output it renders the picture without them, the same\n"
        "bytes on every machine. Every PNG, PPM and PGM it writes carries its\n"
        "recipe, the --shade options that make it again.\n\n"
        "Examples:\n  vellumor surface.png\n"
        "  vellumor --shade 20 --shade 40:255,0,0 --output surface.png\n"
        "  vellumor --verify surface.png\n  vellumor --recipe surface.png";
constexpr std::string_view FileArgument = "FILE";
constexpr std::string_view FileArgumentHelp =
        "A picture vellumor wrote, to open in the windows; with --verify and --recipe, the "
        "picture files to read, - standard input. After --, every argument is a FILE, "
        "whatever it looks like.";

// Words wrapped into lines of at most `width` characters, broken at spaces.
std::vector<std::string_view> wrapped(std::string_view text, std::size_t width)
{
    // The lines are views into `text`, which must outlive them.
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t end = text.size();
        if (end > width) {
            // A space at index `width` itself counts, so a line can be full: at width 6, "ab cde
            // fg" gives "ab cde", then "fg".
            end = text.rfind(' ', width);
            // With no space in reach, the word stays whole and its line runs past `width`.
            if (end == std::string_view::npos || end == 0)
                end = std::min(text.find(' '), text.size());
        }
        lines.push_back(text.substr(0, end));
        // The space broken at goes too; the bound keeps the last line from removing more than is
        // left.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

// An option's help with the formats of the table of formats in place of
// "{extensions}" and "{pipes}".
std::string filledIn(std::string_view help)
{
    std::string text(help);
    // Each search starts again from the front, so words that contained their own mark would keep
    // the loop from ending.
    for (const auto &[mark, words] :
         { std::pair{ std::string_view("{extensions}"), picturefile::extensionList() },
           std::pair{ std::string_view("{pipes}"), standardOutputNames() } })
        for (std::size_t at; (at = text.find(mark)) != std::string::npos;)
            text.replace(at, mark.size(), words);
    return text;
}

} // namespace

std::string commandLineHelp()
{
    // Each option, or the argument, named in a column as wide as the widest,
    // and its help beside it, wrapped to 79 columns.
    const auto names = [](const CommandLineOption &option) {
        std::string names = option.alias.empty()
                ? std::string(option.name)
                : std::string(option.alias) + ", " + std::string(option.name);
        if (!option.value.empty())
            names += " <" + std::string(option.value) + ">";
        return names;
    };
    std::size_t column = FileArgument.size();
    for (const CommandLineOption &option : Options)
        column = std::max(column, names(option).size());
    // Two spaces stand before the name and two after the widest: "--shade <R[xN][:r,g,b]>" has 23
    // characters, so help starts after 27 and wraps at 52.
    const std::size_t indent = 2 + column + 2;
    const auto entry = [indent](std::string_view name, std::string_view help) {
        std::string text = "  " + std::string(name);
        // The subtraction is unsigned and relies on no name being longer than `column`.
        text.append(indent - text.size(), ' ');
        const std::vector<std::string_view> lines = wrapped(help, 79 - indent);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i > 0)
                text.append(indent, ' ');
            text += std::string(lines[i]) + '\n';
        }
        return text;
    };
    std::string help = "Usage: " + std::string(Program) + " [options] [" + std::string(FileArgument)
            + "...]\n" + std::string(Description) + "\n\nOptions:\n";
    for (const CommandLineOption &option : Options)
        help += entry(names(option), filledIn(option.help));
    help += "\nArguments:\n" + entry(FileArgument, FileArgumentHelp);
    return help;
}

std::string wrongArguments(std::string_view error)
{
    return std::string(Program) + ": " + std::string(error) + " (usage: " + Program
            + " --shade R[xN][:r,g,b] [--shade ...] --output FILE; " + Program
            + " --help tells more)";
}
