// SPDX-License-Identifier: MIT
// Whether the arguments ask for the windows or the command line, and what
// the windows take of them.
#include "commandline.h"
#include "options.h"

#include <optional>

using namespace options;

// Sorts the arguments in one pass from left to right, stopping at the first that settles the mode.
// Qt's options are collected with their values, and other words are held as pictures until the
// end, since an own option may still follow them. Everything handed on is a view into argv, which
// must outlive it.
Arguments argumentsOf(int argc, char *argv[])
{
    return Arguments(argv, argv + argc);
}

Mode chooseMode(const Arguments &arguments, WindowsArguments *windows, std::string *error)
{
    // Checked before the pass, which would return at an earlier --shade and never reach a later
    // "-output".
    if (const std::optional<std::string_view> option = singleDashOption(arguments)) {
        *error = "unknown option " + quoted(*option)
                + " (the program's own options begin with two dashes: "
                + quoted(std::string(1, '-').append(*option)) + ")";
        return Mode::Wrong;
    }
    *windows = {};
    if (!arguments.empty())
        windows->qt.push_back(arguments[0]);
    // A picture to open in the windows: one argument that is no option, or
    // what follows "--".
    std::vector<std::string_view> pictures;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (isOwnOption(argument))
            return Mode::CommandLine;
        if (argument == "--") {
            pictures.insert(pictures.end(), arguments.begin() + std::ptrdiff_t(i) + 1,
                            arguments.end());
            break;
        }
        // A lone "-" begins with a dash and is none of Qt's options, so it is refused below, not
        // taken as a picture.
        if (!argument.starts_with('-')) {
            pictures.push_back(argument);
            continue;
        }
        const int length = qtOptionLength(argument);
        if (length == 0) {
            *error = "unknown option " + quoted(argument);
            return Mode::Wrong;
        }
        // With "-platform" last of two arguments, 1 + 2 > 2, so the reads of arguments[i + 1]
        // below stay in range.
        if (i + std::size_t(length) > arguments.size()) {
            *error = "the option " + quoted(argument) + " needs a value";
            return Mode::Wrong;
        }
        windows->qt.insert(windows->qt.end(), arguments.begin() + std::ptrdiff_t(i),
                           arguments.begin() + std::ptrdiff_t(i + std::size_t(length)));
        if (length == 2) {
            const std::string_view name = argument.substr(argument.starts_with("--") ? 2 : 1);
            if (name == "platform")
                windows->platform = arguments[i + 1];
            else if (name == "display")
                windows->display = arguments[i + 1];
        }
        // Steps over the value, so that in "-title --help" the second word is a title and not an
        // own option.
        i += std::size_t(length) - 1;
    }
    if (pictures.size() > 1) {
        *error = "unexpected argument " + quoted(pictures[1]) + ": the windows open one picture";
        return Mode::Wrong;
    }
    if (!pictures.empty())
        windows->picture = pictures.front();
    return Mode::Windows;
}
