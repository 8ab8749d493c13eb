// SPDX-License-Identifier: MIT
// What the command line does: writes the pictures asked for, verifies files
// and prints their recipes, with standard output's failures said.
#include "commandline.h"
#include "options.h"

#include "picturefile.h"
#include "recipe.h"
#include "shellwords.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <sys/stat.h>
#include <unistd.h>

using namespace options;

namespace {

// The first failure to write standard output, as errno said it; 0 for none.
int outputError = 0;

void printLine(std::FILE *stream, std::string_view line)
{
    const bool written = std::fwrite(line.data(), 1, line.size(), stream) == line.size()
            && std::fputc('\n', stream) != EOF;
    if (!written && stream == stdout && outputError == 0)
        outputError = errno != 0 ? errno : EIO;
}

// Whatever was printed to standard output reached it: 0, or 1 after saying
// why not on standard error.
int checkStandardOutput()
{
    errno = 0;
    if (std::fflush(stdout) != 0 && outputError == 0)
        outputError = errno != 0 ? errno : EIO;
    if (outputError == 0)
        return 0;
    std::fprintf(stderr, "%s: cannot write standard output: %s\n", Program,
                 std::strerror(outputError));
    return 1;
}

} // namespace

Verdict verify(std::string_view file, const picturefile::ReadPicture &read)
{
    const std::string name = shading::shellQuoted(file) + ": ";
    const picturefile::CheckedFile checked = picturefile::check(read);
    if (!checked.recipe)
        return { name + checked.why };
    const std::uint64_t shadings = checked.recipe->shadings();
    return { name + "matches (" + std::to_string(shadings)
                     + (shadings == 1 ? " shading)" : " shadings)"),
             true };
}

void holdClosedStandardStreams()
{
    for (int fd : { STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO }) {
        if (::fcntl(fd, F_GETFD) != -1)
            continue;
        // Opened the other way round, so that reading or writing it fails as
        // on a closed stream. open() takes the lowest free number: this one.
        ::open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
    }
}

namespace {

// The picture file `file` names: "-" standard input, as cat reads it.
picturefile::ReadPicture readNamed(const std::string &file)
{
    return picturefile::read(file == "-" ? "/dev/stdin" : file);
}

int verifyFiles(const std::vector<std::string> &files)
{
    int status = 0;
    for (const std::string &file : files) {
        const Verdict verdict = verify(file, readNamed(file));
        printLine(stdout, verdict.line);
        if (!verdict.matches)
            status = 1;
    }
    return status;
}

// Prints the command line that makes each file's picture again, a line each,
// or on standard error why there is none.
int showRecipes(const std::vector<std::string> &files)
{
    int status = 0;
    for (const std::string &file : files) {
        std::string why;
        const std::optional<shading::Recipe> recipe = picturefile::recipeOf(readNamed(file), &why);
        if (!recipe) {
            printLine(stderr, std::string(Program) + ": " + fileName(file) + ": " + why);
            status = 1;
            continue;
        }
        // A picture from standard input is made again on standard output.
        printLine(stdout, shading::commandLineFor(*recipe, file == "-" ? "png:-" : file));
    }
    return status;
}

// Why the outputs cannot be written as asked, before anything is: a picture
// for standard output where that is a terminal, which would take its bytes
// as commands (a file the user names, /dev/tty too, is written), or two
// names for one file, which would keep only the last picture. Empty where
// they can.
std::string unwritableOutputs(const std::vector<CommandLine::Output> &outputs)
{
    std::vector<std::pair<std::string_view, struct stat>> files;
    for (const CommandLine::Output &output : outputs) {
        if (output.name == "-") {
            if (::isatty(STDOUT_FILENO))
                return "standard output is a terminal, which a picture would garble: redirect "
                       "it to a file or a pipe, or name a file with --output";
            continue;
        }
        struct stat file = {};
        if (::stat(output.name.c_str(), &file) != 0 || !S_ISREG(file.st_mode))
            continue;
        for (const auto &[name, earlier] : files)
            if (earlier.st_dev == file.st_dev && earlier.st_ino == file.st_ino)
                return "--output " + quoted(output.name) + " names the same file as " + quoted(name)
                        + ": each --output writes a file of its own";
        files.emplace_back(output.name, file);
    }
    return {};
}

// Writes one picture where it goes; false after saying why not.
bool write(const CommandLine::Output &output)
{
    const picturefile::Picture picture = picturefile::renderPicture(output.recipe);
    const std::string recipe = output.recipe.text();
    std::string reason;
    const bool written = output.name == "-"
            ? picturefile::writePicture(STDOUT_FILENO, picture, output.format, recipe, &reason)
            : picturefile::savePicture(picture, output.format, recipe, output.name, &reason);
    if (!written)
        printLine(stderr,
                  std::string(Program) + ": cannot write "
                          + (output.name == "-" ? std::string("standard output")
                                                : fileName(output.name))
                          + ": " + reason);
    return written;
}

} // namespace

namespace {

// A run that writes or reads many pictures takes the memory each one freed
// for the next: glibc would give it back to the system after each picture
// and fault it in again page by page, some hundred pages a PNG.
void keepFreedMemory()
{
#if defined(__GLIBC__)
    constexpr int Kept = 8 << 20; // above every buffer a picture needs
    ::mallopt(M_TRIM_THRESHOLD, Kept);
    ::mallopt(M_MMAP_THRESHOLD, Kept);
#endif
}

} // namespace

int runCommandLine(const Arguments &arguments)
{
    const CommandLine commandLine = parseCommandLine(arguments);
    keepFreedMemory();
    switch (commandLine.action) {
    case CommandLine::Action::Help:
        printLine(stdout, commandLineHelp());
        return checkStandardOutput();
    case CommandLine::Action::Version:
        printLine(stdout,
                  std::string(identity::NameAndVersion) + '\n' + identity::Copyright + "\nLicense "
                          + identity::Licence
                          + ": <https://opensource.org/license/mit>.\n"
                            "This is free software: you are free to change and redistribute it.\n"
                            "There is NO WARRANTY, to the extent permitted by law.");
        return checkStandardOutput();
    case CommandLine::Action::Fail:
        printLine(stderr, wrongArguments(commandLine.error));
        return 2;
    case CommandLine::Action::Verify: {
        const int status = verifyFiles(commandLine.files);
        return checkStandardOutput() != 0 ? 1 : status;
    }
    case CommandLine::Action::ShowRecipe: {
        const int status = showRecipes(commandLine.files);
        return checkStandardOutput() != 0 ? 1 : status;
    }
    case CommandLine::Action::Render:
        break;
    }

    if (const std::string error = unwritableOutputs(commandLine.outputs); !error.empty()) {
        printLine(stderr, wrongArguments(error));
        return 2;
    }
    // A reader that goes away is a failure to write, said as such, not a silent end.
    std::signal(SIGPIPE, SIG_IGN);
    int status = 0;
    for (const CommandLine::Output &output : commandLine.outputs)
        if (!write(output))
            status = 1;
    return status;
}
