// SPDX-License-Identifier: MIT
#include "commandline.h"

#include "identity.h"
#include "picture.h"
#include "picturefile.h"
#include "programidentity.h"
#include "recipe.h"
#include "shellwords.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr const char *Program = identity::Name;

// The options Qt itself takes from a program's arguments, as QGuiApplication,
// QApplication and the X platform document them: those that take a value,
// and those that do not. Qt accepts each with one dash or two.
constexpr std::array QtOptionsWithValue = {
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",     "geometry",           "title",         "icon",   "name",
    "visual",
};
constexpr std::array QtFlags = {
    "reverse", "widgetcount", "nograb", "dograb", "sync", "testability"
};
// Of those, the ones that also take their value after "=".
constexpr std::array QtOptionsWithAttachedValue = { "style", "stylesheet", "qmljsdebugger" };

// How many arguments, the option's own included, a Qt option takes; 0 for none of Qt's.
int qtOptionLength(QStringView argument)
{
    if (!argument.startsWith(u'-'))
        return 0;
    argument = argument.mid(argument.startsWith(u"--") ? 2 : 1);
    for (const char *name : QtOptionsWithAttachedValue)
        if (argument.startsWith(QLatin1String(name) + u'='))
            return 1;
    for (const char *name : QtFlags)
        if (argument == QLatin1String(name))
            return 1;
    for (const char *name : QtOptionsWithValue)
        if (argument == QLatin1String(name))
            return 2;
    return 0;
}

// The program's own options, and those of them that may take their value after "=".
constexpr std::array OwnOptions = { "--shade", "--output", "--recipe", "--verify",
                                    "-h",      "--help",   "--version" };
constexpr std::array OwnOptionsWithValue = { "--shade=", "--output=", "--recipe=" };

bool isOwnOption(QStringView argument)
{
    for (const char *name : OwnOptions)
        if (argument == QLatin1String(name))
            return true;
    for (const char *name : OwnOptionsWithValue)
        if (argument.startsWith(QLatin1String(name)))
            return true;
    return false;
}

// Whether `output` names standard output: "-", or a format and "-" ("ppm:-").
bool namesStandardOutput(const QString &output)
{
    return output == u"-" || (output.endsWith(u":-") && !output.contains(u'/'));
}

// The format that standard output named so is to be written in: PNG for "-",
// else the one named, whatever its case; none for a format not written.
std::optional<picturefile::Format> standardOutputFormat(const QString &output)
{
    if (output == u"-")
        return picturefile::Format::Png;
    const QString name = output.chopped(2).toLower();
    for (picturefile::Format format :
         { picturefile::Format::Png, picturefile::Format::Bmp, picturefile::Format::Ppm })
        if (name.toLatin1() == picturefile::extension(format).mid(1))
            return format;
    return std::nullopt;
}

// Options are made afresh for each parser: QCommandLineParser keeps pointers to none of them.
struct Options
{
    QCommandLineOption shade{ "shade",
                              "Shade N times (1 if xN is left out) with roughness R (0..255) "
                              "and, if given, the colour r,g,b (each 0..255); repeat for further "
                              "shadings.",
                              "R[xN][:r,g,b]" };
    QCommandLineOption output{ "output",
                               "Write the picture after the last shading to FILE, in the format "
                               "its extension names: .png, .bmp or .ppm (PNG without one); - "
                               "writes PNG to standard output, and png:-, bmp:- or ppm:- "
                               "standard output in the format named.",
                               "FILE" };
    QCommandLineOption verify{ "verify",
                               "Check that each FILE holds the picture its recipe makes; exit 0 "
                               "only if every one does." };
    QCommandLineOption recipe{ "recipe", "Print the command line that makes FILE's picture again.",
                               "FILE" };
    QCommandLineOption help{ { "h", "help" }, "Show this help and exit." };
    QCommandLineOption version{ "version", "Show the version and exit." };

    void addTo(QCommandLineParser &parser) const
    {
        parser.setApplicationDescription(
                "Paints the picture of a rough, shaded surface. Without options it opens\n"
                "its windows, on the picture in FILE if one is named, to go on from it;\n"
                "with --shade and --output it renders the picture without them, the same\n"
                "bytes on every machine. Every PNG and PPM it writes carries its recipe,\n"
                "the --shade options that make it again.\n\n"
                "Examples:\n  vellumor surface.png\n"
                "  vellumor --shade 20 --shade 40:255,0,0 --output surface.png\n"
                "  vellumor --verify surface.png\n  vellumor --recipe surface.png");
        parser.addPositionalArgument("FILE",
                                     "A picture vellumor wrote, to open in the windows; with "
                                     "--verify, the picture files to check.",
                                     "[FILE...]");
        parser.addOptions({ shade, output, verify, recipe, help, version });
    }
};

// The first failure to write standard output, as errno said it; 0 for none.
int outputError = 0;

void printLine(std::FILE *stream, std::string_view line)
{
    const bool written = std::fwrite(line.data(), 1, line.size(), stream) == line.size()
            && std::fputc('\n', stream) != EOF;
    if (!written && stream == stdout && outputError == 0)
        outputError = errno != 0 ? errno : EIO;
}

void printLine(std::FILE *stream, const QString &text)
{
    printLine(stream, text.toLocal8Bit().toStdString());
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

namespace {

// The program's long options written with one dash ("-output"), which Qt's
// parser would take as they stand in one place and refuse in another: they
// are refused wherever they stand, so that none is half understood. Values
// of the options that take one are passed over.
std::optional<QString> singleDashOption(const QStringList &arguments)
{
    constexpr std::array LongNames = { "shade", "output", "verify", "recipe", "help", "version" };
    constexpr std::array TakingValues = { "--shade", "--output", "--recipe" };
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == u"--")
            break;
        if (std::any_of(TakingValues.begin(), TakingValues.end(),
                        [&](const char *name) { return argument == QLatin1String(name); })
            || qtOptionLength(argument) == 2) {
            ++i;
            continue;
        }
        if (!argument.startsWith(u'-') || argument.startsWith(u"--"))
            continue;
        const QStringView name = QStringView(argument).mid(1).split(u'=').front();
        for (const char *own : LongNames)
            if (name == QLatin1String(own))
                return argument;
    }
    return std::nullopt;
}

} // namespace

Mode chooseMode(const QStringList &arguments, QString *error)
{
    if (const std::optional<QString> option = singleDashOption(arguments)) {
        *error = QString("unknown option '%1' (the program's own options begin with two dashes: "
                         "'-%1')")
                         .arg(*option);
        return Mode::Wrong;
    }
    // A picture to open in the windows: one argument that is no option, or
    // what follows "--".
    QStringList pictures;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (isOwnOption(argument))
            return Mode::CommandLine;
        if (argument == u"--") {
            pictures += arguments.mid(i + 1);
            break;
        }
        if (!argument.startsWith(u'-')) {
            pictures << argument;
            continue;
        }
        const int length = qtOptionLength(argument);
        if (length == 0) {
            *error = QString("unknown option '%1'").arg(argument);
            return Mode::Wrong;
        }
        if (i + length > arguments.size()) {
            *error = QString("the option '%1' needs a value").arg(argument);
            return Mode::Wrong;
        }
        i += length - 1;
    }
    if (pictures.size() > 1) {
        *error = QString("unexpected argument '%1': the windows open one picture")
                         .arg(pictures.at(1));
        return Mode::Wrong;
    }
    return Mode::Windows;
}

CommandLine parseCommandLine(const QStringList &arguments)
{
    CommandLine result;
    const Options options;
    QCommandLineParser parser;
    options.addTo(parser);
    // "-platform" is one unknown option, not the eight letters p, l, a, t, f, o, r, m.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    if (!parser.parse(arguments)) {
        result.error = parser.errorText();
        if (result.error.endsWith(u'.'))
            result.error.chop(1);
        return result;
    }
    if (parser.isSet(options.help)) {
        result.action = CommandLine::Action::Help;
        return result;
    }
    if (parser.isSet(options.version)) {
        result.action = CommandLine::Action::Version;
        return result;
    }
    const QStringList shadings = parser.values(options.shade);
    const QStringList outputs = parser.values(options.output);
    const QStringList recipes = parser.values(options.recipe);
    const QStringList files = parser.positionalArguments();
    if (parser.isSet(options.verify)) {
        if (!shadings.isEmpty() || !outputs.isEmpty() || !recipes.isEmpty())
            result.error = QString("--verify takes picture files and no other option");
        else if (files.isEmpty())
            result.error = QString("--verify needs at least one FILE");
        else
            result.action = CommandLine::Action::Verify;
        result.files = files;
        return result;
    }
    if (!recipes.isEmpty()) {
        if (recipes.size() > 1 || !shadings.isEmpty() || !outputs.isEmpty() || !files.isEmpty())
            result.error = QString("--recipe takes one FILE and no other option");
        else
            result.action = CommandLine::Action::ShowRecipe;
        result.files = recipes;
        return result;
    }
    if (!files.isEmpty()) {
        result.error = QString("unexpected argument '%1'").arg(files.first());
        return result;
    }
    if (shadings.isEmpty() || outputs.isEmpty()) {
        result.error = shadings.isEmpty() ? QString("--output needs at least one --shade")
                                          : QString("--shade needs --output FILE");
        return result;
    }
    if (outputs.size() > 1 || outputs.first().isEmpty()) {
        result.error = QString("--output takes one file name");
        return result;
    }
    // Standard output as "-", PNG, or with its format named before it, as
    // shell users know it: "ppm:-", "png:-", "bmp:-".
    const bool piped = namesStandardOutput(outputs.first());
    if (piped) {
        const std::optional<picturefile::Format> format = standardOutputFormat(outputs.first());
        if (!format) {
            result.error = QString("unsupported format '%1': use png:-, bmp:- or ppm:-")
                                   .arg(outputs.first());
            return result;
        }
        result.format = *format;
    } else {
        const QByteArray name = outputs.first().toLocal8Bit();
        const std::optional<picturefile::Format> format = picturefile::formatFor(name);
        if (!format) {
            result.error = picturefile::unsupportedFormat(name);
            return result;
        }
        result.format = *format;
    }
    for (const QString &text : shadings) {
        std::string error;
        if (!result.recipe.addShade(text.toStdString(), &error)) {
            result.error = QString::fromStdString(error);
            return result;
        }
    }
    result.output = piped ? QString("-") : outputs.first();
    result.action = CommandLine::Action::Render;
    return result;
}

QString commandLineHelp()
{
    const Options options;
    QCommandLineParser parser;
    options.addTo(parser);
    return parser.helpText();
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

QString wrongArguments(const QString &error)
{
    return QString("%1: %2 (usage: %1 --shade R[xN][:r,g,b] [--shade ...] --output FILE; "
                   "%1 --help tells more)")
            .arg(Program, error);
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

// The bytes the user gave for the option `name` (such as "--output"), exactly:
// decoding them as text could change a name that is not valid in the locale's
// encoding.
QByteArray optionBytes(int argc, char *argv[], const QByteArray &name)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--")
            break;
        if (argument == "--shade")
            ++i;
        else if (argument == name && i + 1 < argc)
            return argv[i + 1];
        else if (argument.startsWith(name + '='))
            return argument.mid(name.size() + 1);
    }
    return {};
}

// The file names --verify was given, as bytes, in order.
QList<QByteArray> fileBytes(int argc, char *argv[])
{
    QList<QByteArray> files;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (options && argument == "--")
            options = false;
        else if (!options || argument != "--verify")
            files << argument;
    }
    return files;
}

int verifyFiles(int argc, char *argv[])
{
    int status = 0;
    for (const QByteArray &file : fileBytes(argc, argv)) {
        const Verdict verdict = verify(file.toStdString(), picturefile::read(file));
        printLine(stdout, verdict.line);
        if (!verdict.matches)
            status = 1;
    }
    return status;
}

int showRecipe(const QByteArray &file)
{
    std::string why;
    const std::optional<shading::Recipe> recipe =
            picturefile::recipeOf(picturefile::read(file), &why);
    if (!recipe) {
        printLine(stderr,
                  std::string(Program) + ": " + shading::shellQuoted(file.toStdString()) + ": "
                          + why);
        return 1;
    }
    printLine(stdout, shading::commandLineFor(*recipe, file.toStdString()));
    return 0;
}

} // namespace

int runCommandLine(int argc, char *argv[])
{
    // The help names the program, not the path it was started by.
    std::vector<char *> arguments(argv, argv + argc);
    std::string name = identity::Name;
    arguments.front() = name.data();
    int count = argc;
    const QCoreApplication application(count, arguments.data());
    setProgramIdentity();
    const CommandLine commandLine = parseCommandLine(QCoreApplication::arguments());
    switch (commandLine.action) {
    case CommandLine::Action::Help:
        printLine(stdout, commandLineHelp());
        return checkStandardOutput();
    case CommandLine::Action::Version:
        printLine(stdout, QString("%1 %2").arg(Program, QCoreApplication::applicationVersion()));
        return checkStandardOutput();
    case CommandLine::Action::Fail:
        printLine(stderr, wrongArguments(commandLine.error));
        return 2;
    case CommandLine::Action::Verify: {
        const int status = verifyFiles(argc, argv);
        return checkStandardOutput() != 0 ? 1 : status;
    }
    case CommandLine::Action::ShowRecipe: {
        const int status = showRecipe(optionBytes(argc, argv, "--recipe"));
        return checkStandardOutput() != 0 ? 1 : status;
    }
    case CommandLine::Action::Render:
        break;
    }

    // A reader that goes away is a failure to write, said as such, not a silent end.
    std::signal(SIGPIPE, SIG_IGN);
    const picturefile::Picture picture = picturefile::renderPicture(commandLine.recipe);
    const std::string recipe = commandLine.recipe.text();
    QString reason;
    QString target;
    bool written = false;
    if (commandLine.output == u"-") {
        target = "standard output";
        written = picturefile::writeAll(
                STDOUT_FILENO, picturefile::encode(picture, commandLine.format, recipe), &reason);
    } else {
        const QByteArray path = optionBytes(argc, argv, "--output");
        target = QString::fromLocal8Bit(path);
        written = picturefile::savePicture(picture, commandLine.format, recipe, path, &reason);
    }
    if (!written) {
        printLine(stderr, QString("%1: cannot write %2: %3").arg(Program, target, reason));
        return 1;
    }
    return 0;
}
