// SPDX-License-Identifier: MIT
#pragma once

// The command line: rendering a picture without windows, help and version.
//
//   vellumor --shade R[xN][:r,g,b] [--shade ...] --output FILE
//   vellumor --verify FILE...
//   vellumor --recipe FILE
//
// Each --shade is one click on Area Shading, in order, from the start of a
// run, with roughness R and, if given, the colour r,g,b chosen before it; a
// shading without a colour keeps the one before, the first one the start
// colour, as the control panel does. The picture after the last shading is
// written to FILE (PNG, BMP or PPM by its extension; "-" is PNG on standard
// output). The bytes are those the windows show after the same clicks.
//
// Only the program's own options (--shade, --output, --verify, --recipe,
// -h/--help, --version) mean the command line. Without them the program opens
// its windows, on the one picture file named if there is one, and passes Qt's
// own options (-platform, -style, -session, ...) on to Qt.

#include "picturefile.h"
#include "recipe.h"
#include "recipefile.h"

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>

struct CommandLine
{
    enum class Action { Help, Version, Render, Verify, ShowRecipe, Fail };

    Action action = Action::Fail;
    shading::Recipe recipe; // Render: the shadings, in order
    QString output; // Render
    picturefile::Format format = picturefile::Format::Png; // Render
    QStringList files; // Verify and ShowRecipe
    QString error; // one line, for Fail
};

enum class Mode { Windows, CommandLine, Wrong };

// Whether the arguments, the program's name first, ask for the windows or
// the command line; Wrong, saying why in `error`, for an argument that is
// neither the program's nor Qt's.
Mode chooseMode(const QStringList &arguments, QString *error);

// Reads the arguments, the program's name first.
CommandLine parseCommandLine(const QStringList &arguments);
QString commandLineHelp();

// The line, with the usage, for wrong arguments.
QString wrongArguments(const QString &error);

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

// Does what the arguments ask and returns the exit status: 0 done, 1 the
// picture could not be written, 2 the arguments are wrong.
int runCommandLine(int argc, char *argv[]);
