// SPDX-License-Identifier: MIT
#include "commandline.h"

#include "identity.h"
#include "picturefile.h"
#include "recipe.h"
#include "shellwords.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

#include <fcntl.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char *Program = identity::Name;

// The program's own options: the one list that the choice of mode, the
// parser, the help and the shell's completion go by.
constexpr std::array Options = {
    CommandLineOption{ "--shade", "", "R[xN][:r,g,b]",
                       "Shade N times (1 if xN is left out) with roughness R (0..255) and, if "
                       "given, the colour r,g,b (each 0..255); repeat for further shadings." },
    CommandLineOption{ "--output", "", "FILE",
                       "Write the picture after the shadings before it to FILE, in the format "
                       "its extension names: .png, .bmp, .ppm or .pgm (grey pictures alone; PNG "
                       "without one); - writes PNG to standard output, and png:-, bmp:-, ppm:- "
                       "or pgm:- standard output in the format named. One --output may stand "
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
constexpr const CommandLineOption &Shade = Options[0];
constexpr const CommandLineOption &Output = Options[1];
constexpr const CommandLineOption &Verify = Options[2];
constexpr const CommandLineOption &RecipeOption = Options[3];
constexpr const CommandLineOption &Help = Options[4];
constexpr const CommandLineOption &Version = Options[5];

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

// The option an argument names, however many dashes it is written with, and
// the value written after "=", if any. `name` is the argument up to "=".
struct Named
{
    const CommandLineOption *option = nullptr;
    std::string_view name;
    std::optional<std::string_view> value;
};

Named named(std::string_view argument)
{
    Named result;
    const std::size_t equals = argument.find('=');
    result.name = argument.substr(0, equals);
    if (equals != std::string_view::npos)
        result.value = argument.substr(equals + 1);
    const std::string_view bare = result.name.substr(result.name.starts_with("--") ? 2 : 1);
    for (const CommandLineOption &option : Options)
        if (option.name.substr(2) == bare
            || (!option.alias.empty() && option.alias.substr(1) == bare))
            result.option = &option;
    return result;
}

// The options Qt itself takes from a program's arguments, as QGuiApplication,
// QApplication and the X platform document them: those that take a value,
// and those that do not. Qt accepts each with one dash or two.
constexpr std::array<std::string_view, 16> QtOptionsWithValue = {
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",     "geometry",           "title",         "icon",   "name",
    "visual",
};
constexpr std::array<std::string_view, 6> QtFlags = { "reverse", "widgetcount", "nograb",
                                                      "dograb",  "sync",        "testability" };
// Of those, the ones that also take their value after "=".
constexpr std::array<std::string_view, 3> QtOptionsWithAttachedValue = { "style", "stylesheet",
                                                                         "qmljsdebugger" };

// How many arguments, the option's own included, a Qt option takes; 0 for none of Qt's.
int qtOptionLength(std::string_view argument)
{
    if (!argument.starts_with('-'))
        return 0;
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    for (std::string_view name : QtOptionsWithAttachedValue)
        if (argument.starts_with(name) && argument.substr(name.size()).starts_with('='))
            return 1;
    for (std::string_view name : QtFlags)
        if (argument == name)
            return 1;
    for (std::string_view name : QtOptionsWithValue)
        if (argument == name)
            return 2;
    return 0;
}

// Whether the argument is one of the program's own options as written: its
// name or alias exactly, or, where it takes a value, its name and "=".
bool isOwnOption(std::string_view argument)
{
    return std::any_of(Options.begin(), Options.end(), [argument](const CommandLineOption &option) {
        return argument == option.name || (!option.alias.empty() && argument == option.alias)
                || (argument.starts_with(option.name)
                    && argument.substr(option.name.size()).starts_with('='));
    });
}

// Whether the argument takes the one after it as its value: one of the
// program's options that take a value, written without "=", or Qt's.
bool takesNext(std::string_view argument)
{
    return std::any_of(Options.begin(), Options.end(),
                       [argument](const CommandLineOption &option) {
                           return !option.value.empty() && argument == option.name;
                       })
            || qtOptionLength(argument) == 2;
}

// The program's long options written with one dash ("-output"), which would
// be taken as they stand in one place and refused in another: they are
// refused wherever they stand, so that none is half understood. Values of
// the options that take one are passed over.
std::optional<std::string_view> singleDashOption(const Arguments &arguments)
{
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--")
            break;
        if (takesNext(argument)) {
            ++i;
            continue;
        }
        if (!argument.starts_with('-') || argument.starts_with("--"))
            continue;
        const std::string_view name = argument.substr(1, argument.find('=') - 1);
        if (std::any_of(Options.begin(), Options.end(), [name](const CommandLineOption &option) {
                return option.name.substr(2) == name;
            }))
            return argument;
    }
    return std::nullopt;
}

// Words wrapped into lines of at most `width` characters, broken at spaces.
std::vector<std::string_view> wrapped(std::string_view text, std::size_t width)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t end = text.size();
        if (end > width) {
            end = text.rfind(' ', width);
            if (end == std::string_view::npos || end == 0)
                end = std::min(text.find(' '), text.size());
        }
        lines.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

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

// Whether `output` names standard output: "-", or a format and "-" ("ppm:-").
bool namesStandardOutput(std::string_view output)
{
    return output == "-" || (output.ends_with(":-") && output.find('/') == std::string_view::npos);
}

// The format that standard output named so is to be written in: PNG for "-",
// else the one named, whatever its case; none for a format not written.
std::optional<picturefile::Format> standardOutputFormat(std::string_view output)
{
    if (output == "-")
        return picturefile::Format::Png;
    std::string name(output.substr(0, output.size() - 2));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    for (picturefile::Format format : picturefile::Formats)
        if ("." + name == picturefile::extension(format))
            return format;
    return std::nullopt;
}

// A word from outside in a message: always between quotes, so that its ends
// show, and with every byte a terminal would act on escaped.
std::string quoted(std::string_view text)
{
    return shading::shellQuoted(text, shading::Quoting::Always);
}

// A file's name in a message, as --verify writes it: quoted where a shell
// would need it.
std::string fileName(std::string_view name)
{
    return shading::shellQuoted(name);
}

} // namespace

std::span<const CommandLineOption> commandLineOptions()
{
    return Options;
}

Arguments argumentsOf(int argc, char *argv[])
{
    return Arguments(argv, argv + argc);
}

Mode chooseMode(const Arguments &arguments, WindowsArguments *windows, std::string *error)
{
    if (const std::optional<std::string_view> option = singleDashOption(arguments)) {
        *error = "unknown option " + quoted(*option)
                + " (the program's own options begin with two dashes: "
                + quoted("-" + std::string(*option)) + ")";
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
        if (!argument.starts_with('-')) {
            pictures.push_back(argument);
            continue;
        }
        const int length = qtOptionLength(argument);
        if (length == 0) {
            *error = "unknown option " + quoted(argument);
            return Mode::Wrong;
        }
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

CommandLine parseCommandLine(const Arguments &arguments)
{
    CommandLine result;
    // One pass over the arguments: the options given, in order, with their
    // values, and the arguments that are no option.
    struct Given
    {
        const CommandLineOption *option;
        std::string_view value;
    };
    std::vector<Given> given;
    std::vector<std::string_view> positional;
    std::vector<std::string_view> unknown;
    std::string valueError; // the last option given without its value, or with one it does not take
    bool optionsEnded = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (optionsEnded || argument == "-" || !argument.starts_with('-')) {
            positional.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        const Named option = named(argument);
        if (!option.option) {
            unknown.push_back(option.name);
        } else if (option.option == &RecipeOption && option.value) {
            // --recipe=FILE, as it was written when --recipe took one file.
            given.push_back({ option.option, {} });
            positional.push_back(*option.value);
        } else if (option.option->value.empty()) {
            if (option.value)
                valueError = "the option " + quoted(option.name) + " takes no value";
            else
                given.push_back({ option.option, {} });
        } else if (option.value) {
            given.push_back({ option.option, *option.value });
        } else if (i + 1 < arguments.size()) {
            given.push_back({ option.option, arguments[++i] });
        } else {
            valueError = "the option " + quoted(option.name) + " needs a value";
        }
    }
    if (!valueError.empty()) {
        result.error = valueError;
        return result;
    }
    if (!unknown.empty()) {
        // The first, and how many more, so that the line stays one line.
        result.error = "unknown option " + quoted(unknown.front());
        if (unknown.size() > 1)
            result.error += " (and " + std::to_string(unknown.size() - 1) + " more)";
        return result;
    }

    const auto values = [&given](const CommandLineOption &option) {
        std::vector<std::string_view> found;
        for (const Given &one : given)
            if (one.option == &option)
                found.push_back(one.value);
        return found;
    };
    const auto isSet = [&given](const CommandLineOption &option) {
        return std::any_of(given.begin(), given.end(),
                           [&option](const Given &one) { return one.option == &option; });
    };
    if (isSet(Help)) {
        result.action = CommandLine::Action::Help;
        return result;
    }
    if (isSet(Version)) {
        result.action = CommandLine::Action::Version;
        return result;
    }
    const std::vector<std::string_view> shadings = values(Shade);
    const std::vector<std::string_view> outputs = values(Output);
    // --verify and --recipe read the files named, each once, and nothing else.
    for (const auto &[reader, action] :
         { std::pair{ &Verify, CommandLine::Action::Verify },
           std::pair{ &RecipeOption, CommandLine::Action::ShowRecipe } }) {
        const CommandLineOption *option = reader; // (a binding cannot be captured in C++20)
        if (!isSet(*option))
            continue;
        const std::string name(option->name);
        if (std::any_of(given.begin(), given.end(),
                        [option](const Given &one) { return one.option != option; }))
            result.error = name + " takes picture files and no other option";
        else if (positional.empty())
            result.error = name + " needs at least one FILE";
        else
            result.action = action;
        result.files.assign(positional.begin(), positional.end());
        return result;
    }
    if (!positional.empty()) {
        result.error = "unexpected argument " + quoted(positional.front());
        return result;
    }
    if (shadings.empty() || outputs.empty()) {
        result.error = shadings.empty() ? "--output needs at least one --shade"
                                        : "--shade needs --output FILE";
        return result;
    }
    for (std::string_view output : outputs) {
        CommandLine::Output written;
        written.name = output;
        if (output.empty()) {
            result.error = "--output takes one file name";
            return result;
        }
        // Standard output as "-", PNG, or with its format named before it, as
        // shell users know it: "ppm:-", "png:-", "bmp:-".
        if (namesStandardOutput(output)) {
            const std::optional<picturefile::Format> format = standardOutputFormat(output);
            if (!format) {
                result.error = "unsupported format " + quoted(output)
                        + ": use png:-, bmp:-, ppm:- or pgm:-";
                return result;
            }
            written.format = *format;
            written.name = "-";
        } else if (const std::optional<picturefile::Format> format =
                           picturefile::formatFor(output)) {
            written.format = *format;
        } else {
            result.error = picturefile::unsupportedFormat(output);
            return result;
        }
        // Standard output may take several pictures in a row, as netpbm's
        // streams do; a file named twice would keep only the last.
        for (const CommandLine::Output &earlier : result.outputs)
            if (written.name != "-" && earlier.name == written.name) {
                result.error = "--output " + quoted(output)
                        + " is named twice: each --output writes a file of its own";
                return result;
            }
        result.outputs.push_back(std::move(written));
    }
    // With one --output, every shading; with several, each takes those before it.
    shading::Recipe recipe;
    std::size_t output = 0;
    for (const Given &one : given) {
        if (one.option == &Shade) {
            std::string error;
            if (!recipe.addShade(std::string(one.value), &error)) {
                result.error = error;
                return result;
            }
        } else if (one.option == &Output && outputs.size() > 1) {
            if (recipe.empty()) {
                result.error = "--output " + quoted(one.value)
                        + " comes before any --shade: with several --output, each writes the "
                          "shadings before it";
                return result;
            }
            result.outputs[output++].recipe = recipe;
        }
    }
    if (outputs.size() == 1) {
        result.outputs.front().recipe = recipe;
    } else if (recipe.shadings() != result.outputs.back().recipe.shadings()) {
        result.error = "a --shade comes after the last --output: with several --output, each "
                       "writes the shadings before it";
        return result;
    }
    // A PGM holds grey alone: the picture's colour, its last shading's, is grey.
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const CommandLine::Output &written = result.outputs[i];
        const shading::Color color = written.recipe.runs().back().color;
        if (written.format == picturefile::Format::Pgm
            && (color.red != color.green || color.red != color.blue)) {
            result.error = "--output " + quoted(outputs[i])
                    + ": a PGM picture holds grey alone, and this one is in colour "
                    + std::to_string(color.red) + "," + std::to_string(color.green) + ","
                    + std::to_string(color.blue);
            return result;
        }
    }
    result.action = CommandLine::Action::Render;
    return result;
}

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
    const std::size_t indent = 2 + column + 2;
    const auto entry = [indent](std::string_view name, std::string_view help) {
        std::string text = "  " + std::string(name);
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
        help += entry(names(option), option.help);
    help += "\nArguments:\n" + entry(FileArgument, FileArgumentHelp);
    return help;
}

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

std::string wrongArguments(std::string_view error)
{
    return std::string(Program) + ": " + std::string(error) + " (usage: " + Program
            + " --shade R[xN][:r,g,b] [--shade ...] --output FILE; " + Program
            + " --help tells more)";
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
