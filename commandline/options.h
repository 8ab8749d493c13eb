// SPDX-License-Identifier: MIT
#pragma once

// The program's own options in one table, and how an argument reads against
// them and against Qt's: what the mode choice, the parser and the help go
// by, and a test holds the shells' completions to. For program/ alone.

#include "commandline.h"
#include "identity.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace options {

inline constexpr const char *Program = identity::Name;

// The program's own options: the one list that the choice of mode, the
// parser, the help and the shell's completion go by.
inline constexpr std::array Options = {
    CommandLineOption{ "--shade", "", "R[xN][:r,g,b]",
                       "Shade N times (1 if xN is left out) with roughness R (0..255) and, if "
                       "given, the colour r,g,b (each 0..255); repeat for further shadings." },
    CommandLineOption{ "--output", "", "FILE",
                       "Write the picture after the shadings before it to FILE, in the format "
                       "its extension names: {extensions} (grey pictures alone; PNG "
                       "without one); - writes PNG to standard output, and {pipes} "
                       "standard output in the format named. One --output may stand "
                       "anywhere; with several, each writes the picture after the shadings "
                       "before it." },
    CommandLineOption{ "--verify", "", "",
                       "Check that each FILE holds the picture its recipe makes; exit 0 only if "
                       "every one does." },
    CommandLineOption{ "--recipe", "", "",
                       "Print the command line that makes each FILE's picture again, a line "
                       "each." },
    CommandLineOption{ "--help", "-h", "", "Show this help and exit." },
    CommandLineOption{ "--version", "", "", "Show the version and exit." },
};
inline constexpr const CommandLineOption &Shade = Options[0];
inline constexpr const CommandLineOption &Output = Options[1];
inline constexpr const CommandLineOption &Verify = Options[2];
inline constexpr const CommandLineOption &RecipeOption = Options[3];
inline constexpr const CommandLineOption &Help = Options[4];
inline constexpr const CommandLineOption &Version = Options[5];

// The option an argument names, however many dashes it is written with, and
// the value written after "=", if any. `name` is the argument up to "=".
struct Named
{
    const CommandLineOption *option = nullptr;
    std::string_view name;
    std::optional<std::string_view> value;
};

Named named(std::string_view argument);

// How many arguments, the option's own included, a Qt option takes; 0 for none of Qt's.
int qtOptionLength(std::string_view argument);
// Whether the argument is one of the program's own options as written: its
// name or alias exactly, or its name and "=".
bool isOwnOption(std::string_view argument);
// The program's long options written with one dash ("-output"), which would
// be taken as they stand in one place and refused in another: the first of
// them, wherever it stands, values of the options that take one passed over.
std::optional<std::string_view> singleDashOption(const Arguments &arguments);

// The names that write standard output in a format, from the table of
// formats: "png:-, bmp:-, ppm:- or pgm:-".
std::string standardOutputNames();

// A word from outside in a message: always between quotes, so that its ends
// show, and with every byte a terminal would act on escaped.
std::string quoted(std::string_view text);
// A file's name in a message, as --verify writes it: quoted where a shell
// would need it.
std::string fileName(std::string_view name);

} // namespace options
