// SPDX-License-Identifier: MIT
#pragma once

// The command line: rendering pictures without windows, help and version.
//
//   vellumor --shade R[xN][:r,g,b] [--shade ...] --output FILE [...]
//   vellumor --verify FILE...
//   vellumor --recipe FILE
//
// Each --shade is one click on Area Shading, in order, from the start of a
// run, with roughness R and, if given, the colour r,g,b chosen before it; a
// shading without a colour keeps the one before, the first one the start
// colour, as the control panel does. The picture after the last shading is
// written to FILE (PNG, BMP or PPM by its extension; "-" is PNG on standard
// output, "ppm:-" and the like another format there). With several
// --output, each writes the picture after the shadings before it. The bytes
// are those the windows show after the same clicks.
//
// Only the program's own options (--shade, --output, --verify, --recipe,
// -h/--help, --version) mean the command line. Without them the program opens
// its windows, on the one picture file named if there is one, and passes Qt's
// own options (-platform, -style, -session, ...) on to Qt. Arguments are
// bytes throughout, as the system gives them, and the command line runs
// without Qt: one table of options (commandLineOptions()) gives the choice
// of mode, the parser and the help.

#include "picturefile.h"
#include "recipe.h"
#include "recipefile.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One of the program's own options.
struct CommandLineOption
{
    std::string_view name; // "--shade"
    std::string_view alias; // "-h", or empty
    std::string_view value; // what it takes, as the help names it; empty for nothing
    std::string_view help;
};
std::span<const CommandLineOption> commandLineOptions();

// The arguments, the program's name first.
using Arguments = std::vector<std::string_view>;
Arguments argumentsOf(int argc, char *argv[]);

struct CommandLine
{
    enum class Action { Help, Version, Render, Verify, ShowRecipe, Fail };

    // A picture to write: the shadings that make it, and where it goes.
    struct Output
    {
        shading::Recipe recipe;
        std::string name; // as given; "-" for standard output
        picturefile::Format format = picturefile::Format::Png;
    };

    Action action = Action::Fail;
    std::vector<Output> outputs; // Render, in the order given
    std::vector<std::string> files; // Verify and ShowRecipe
    std::string error; // one line, for Fail
};

enum class Mode { Windows, CommandLine, Wrong };

// What the windows take from the arguments, read once here: Qt's own options
// (the program's name first), which Qt is shown and no other, and the picture
// to open, found wherever it stands among them or after "--". Views of the
// arguments themselves.
struct WindowsArguments
{
    std::vector<std::string_view> qt;
    std::optional<std::string_view> picture;
    // The values of -platform and -display, where given.
    std::optional<std::string_view> platform, display;
};

// Whether the arguments ask for the windows or the command line; Wrong,
// saying why in `error`, for an argument that is neither the program's nor
// Qt's. For the windows, what they take is in `windows`.
Mode chooseMode(const Arguments &arguments, WindowsArguments *windows, std::string *error);

CommandLine parseCommandLine(const Arguments &arguments);
// The recipe of a command line as shading::commandLineFor() writes it, for
// Copy Command Line ("vellumor", the recipe's words, then "--output" and a
// name, which is passed over), read by the parser above; on failure says why
// in `error`.
std::optional<shading::Recipe> recipeOfCommandLine(std::string_view line, std::string *error);
std::string commandLineHelp();

// The line, with the usage, for wrong arguments.
std::string wrongArguments(std::string_view error);

// Standard input, output and error that the caller closed stay closed: their
// places are held by a file that refuses the use, so that no file the program
// opens can take one of them and receive what was meant for the stream.
void holdClosedStandardStreams();

// Whether the file named `file` (bytes), read as `read`, holds the picture
// its recipe makes, and the line --verify prints for it: one line, whatever
// the file holds, with the name quoted where a shell would need it.
struct Verdict
{
    std::string line;
    bool matches = false;
};
Verdict verify(std::string_view file, const picturefile::ReadPicture &read);

// Does what the arguments ask and returns the exit status: 0 done, 1 a
// picture could not be written, 2 the arguments are wrong.
int runCommandLine(const Arguments &arguments);
