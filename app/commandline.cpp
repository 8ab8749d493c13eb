// SPDX-License-Identifier: MIT
#include "commandline.h"

#include "application.h"
#include "picture.h"
#include "picturefile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

#include <array>
#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Sorts the program's arguments into a mode and carries out the command-line one without windows.
// chooseMode() stops at the first argument that settles the mode; runCommandLine() then has
// parseCommandLine() check the whole list, renders the shadings in order and writes the picture.
// Errors travel as plain text, which wrongArguments() wraps with the usage.
// holdClosedStandardStreams() has to run before other files are opened, since a new file could
// otherwise take a closed standard stream's number.
constexpr char Program[] = "vellumor";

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
    // From here "-platform" and "--platform" compare alike. A lone "-" becomes empty and matches
    // no name, so it counts as none of Qt's.
    argument = argument.mid(argument.startsWith(u"--") ? 2 : 1);
    // "style" takes its value either way: "-style=fusion" matches here and is 1 argument long,
    // while "-style fusion" falls through to the last loop and is 2 long.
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

bool isOwnOption(const QString &argument)
{
    // The whole argument has to match: "--shade=20" does, "--shadex" does not. The dot also
    // matches line breaks, which a file name after "--output=" may contain.
    static const QRegularExpression own(
            QStringLiteral("^(--shade(=.*)?|--output(=.*)?|-h|--help|--version)$"),
            QRegularExpression::DotMatchesEverythingOption);
    return own.match(argument).hasMatch();
}

// Options are made afresh for each parser: QCommandLineParser keeps pointers to none of them.
struct Options
{
    QCommandLineOption shade{ "shade",
                              "Shade once with roughness R (0..255) and, if given, the colour "
                              "r,g,b (each 0..255); repeat for further shadings.",
                              "R[:r,g,b]" };
    QCommandLineOption output{ "output",
                               "Write the picture after the last shading to FILE, in the format "
                               "its extension names: .png, .bmp or .ppm (PNG without one); - "
                               "writes PNG to standard output.",
                               "FILE" };
    QCommandLineOption help{ { "h", "help" }, "Show this help and exit." };
    QCommandLineOption version{ "version", "Show the version and exit." };

    // Parsing and the help text both get their options here, so the two cannot list different
    // ones.
    void addTo(QCommandLineParser &parser) const
    {
        parser.setApplicationDescription(
                "Paints the picture of a rough, shaded surface. Without options it opens\n"
                "its windows; with --shade and --output it renders the picture without\n"
                "them, the same bytes on every machine.\n\n"
                "Example:\n  vellumor --shade 20 --shade 40:255,0,0 --output surface.png");
        parser.addOptions({ shade, output, help, version });
    }
};

bool readByte(const QString &text, int *value)
{
    bool ok = false;
    *value = text.toInt(&ok);
    // "300" converts but is out of range; a number too large for int, or an empty text, clears ok.
    // The value is written even on failure, so use it only after true.
    return ok && *value >= 0 && *value <= 255;
}

// "R" or "R:r,g,b", each a whole number from 0 to 255.
bool readShading(const QString &text, shading::Color previous, ShadingStep *step, QString *error)
{
    // Only digits reach readByte(), so a sign or a space inside the value is refused here as a
    // wrong form.
    static const QRegularExpression form(
            QStringLiteral("^([0-9]+)(?::([0-9]+),([0-9]+),([0-9]+))?$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch()) {
        *error = QString("--shade '%1' is not R or R:r,g,b").arg(text);
        return false;
    }
    int roughness = 0;
    if (!readByte(match.captured(1), &roughness)) {
        *error = QString("--shade '%1': the roughness must be 0 to 255").arg(text);
        return false;
    }
    step->roughness = roughness;
    step->color = previous;
    // The three colour groups match together or not at all, so testing the first is enough: "40"
    // has none and keeps the previous colour.
    if (match.hasCaptured(2)) {
        int red = 0, green = 0, blue = 0;
        // A bad part returns with the roughness and the previous colour already stored, so the
        // step is usable only after true.
        if (!readByte(match.captured(2), &red) || !readByte(match.captured(3), &green)
            || !readByte(match.captured(4), &blue)) {
            *error = QString("--shade '%1': each colour part must be 0 to 255").arg(text);
            return false;
        }
        step->color = { std::uint8_t(red), std::uint8_t(green), std::uint8_t(blue) };
    }
    return true;
}

void printLine(std::FILE *stream, const QString &text)
{
    // The converted bytes are a temporary that lives until the end of this statement, long enough
    // for fputs().
    std::fputs(qPrintable(text + u'\n'), stream);
}

} // namespace

// The first telling argument wins: "--help --foo" is left to the command line's parser, while
// "--foo --help" is wrong at once. No arguments at all mean the windows.
Mode chooseMode(const QStringList &arguments, QString *error)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (isOwnOption(argument))
            return Mode::CommandLine;
        if (argument == u"--") {
            // The end of the options: what follows would be a file or a word,
            // and the windows take none.
            if (i + 1 == arguments.size())
                break;
            *error = QString("unexpected argument '%1'").arg(arguments.at(i + 1));
            return Mode::Wrong;
        }
        const int length = qtOptionLength(argument);
        if (length == 0) {
            *error = argument.startsWith(u'-') ? QString("unknown option '%1'").arg(argument)
                                               : QString("unexpected argument '%1'").arg(argument);
            return Mode::Wrong;
        }
        // With "-platform" as the only argument, i is 1, the length 2 and the list's size 2: 3 >
        // 2, so the value is missing.
        if (i + length > arguments.size()) {
            *error = QString("the option '%1' needs a value").arg(argument);
            return Mode::Wrong;
        }
        // Steps over the option's value, so that it is not judged as an argument itself: for
        // "-style fusion --shade 20", i goes from 1 to 2 and the loop moves it on to "--shade" at
        // 3.
        i += length - 1;
    }
    return Mode::Windows;
}

// The returns on an error fill only the error text and leave the action at its initial value. A
// parse error comes before help, and help before version, so "--shade 20 --help" shows the help
// although no output is given.
CommandLine parseCommandLine(const QStringList &arguments)
{
    CommandLine result;
    const Options options;
    QCommandLineParser parser;
    options.addTo(parser);
    // "-platform" is one unknown option, not the eight letters p, l, a, t, f, o, r, m.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // parse() reports a failure to the caller, where process() would print and exit by itself.
    if (!parser.parse(arguments)) {
        result.error = parser.errorText();
        // The usage follows the error in the same sentence, so a closing full stop has to go.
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
    if (!parser.positionalArguments().isEmpty()) {
        result.error =
                QString("unexpected argument '%1'").arg(parser.positionalArguments().first());
        return result;
    }
    const QStringList shadings = parser.values(options.shade);
    const QStringList outputs = parser.values(options.output);
    if (shadings.isEmpty() || outputs.isEmpty()) {
        result.error = shadings.isEmpty() ? QString("--output needs at least one --shade")
                                          : QString("--shade needs --output FILE");
        return result;
    }
    // "--output=" gives an empty name and is refused here, as is a second --output even if it
    // names the same file.
    if (outputs.size() > 1 || outputs.first().isEmpty()) {
        result.error = QString("--output takes one file name");
        return result;
    }
    // The format is settled before anything is rendered, so an unsupported name costs no shading.
    // For "-" it stays unset here, as runCommandLine() writes PNG there.
    if (outputs.first() != u"-") {
        const QByteArray name = outputs.first().toLocal8Bit();
        const std::optional<picturefile::Format> format = picturefile::formatFor(name);
        if (!format) {
            result.error = picturefile::unsupportedFormat(name);
            return result;
        }
        result.format = *format;
    }
    // Each step starts from the colour of the one before: "--shade 10 --shade 20:255,0,0 --shade
    // 30" gives StartColor, red and red.
    shading::Color color = shading::StartColor;
    for (const QString &text : shadings) {
        ShadingStep step{};
        if (!readShading(text, color, &step, &result.error))
            return result;
        color = step.color;
        result.shadings.push_back(step);
    }
    result.output = outputs.first();
    // Set last, so that only fully checked arguments lead to rendering.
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

QImage renderPicture(const std::vector<ShadingStep> &shadings)
{
    // One generator and one picture go through all the steps, so the order of the shadings
    // matters.
    shading::NoiseGenerator noise;
    shading::Picture picture;
    for (const ShadingStep &step : shadings)
        shading::shadeArea(noise, step.roughness, step.color, picture);
    return picturefile::fromSurface(picture.bytes.data(), shading::ImageSize, shading::ImageSize);
}

QString wrongArguments(const QString &error)
{
    // Both values go in with one arg() call, which does not look inside them: a "%1" typed by the
    // user stays as it is. Chained calls would replace it.
    return QString("%1: %2 (usage: %1 --shade R[:r,g,b] [--shade ...] --output FILE; "
                   "%1 --help tells more)")
            .arg(Program, error);
}

void holdClosedStandardStreams()
{
    // The order has to be ascending. With 0 and 2 closed, the first open() takes 0 and the next
    // takes 2; starting from 2 would fill 0 instead.
    for (int fd : { STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO }) {
        if (::fcntl(fd, F_GETFD) != -1)
            continue;
        // Opened the other way round, so that reading or writing it fails as
        // on a closed stream. open() takes the lowest free number: this one.
        ::open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
    }
}

namespace {

// The bytes the user gave for --output, exactly: decoding them as text could
// change a name that is not valid in the locale's encoding.
QByteArray outputBytes(int argc, char *argv[])
{
    // The value of --shade is skipped, so it is not taken for an option. For "--shade 20 --output
    // a.png", i goes 1, 2, 3 and argv[4] is returned; for "--output=a.png", the 9 bytes before the
    // name are cut off.
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--")
            break;
        if (argument == "--shade")
            ++i;
        else if (argument == "--output" && i + 1 < argc)
            return argv[i + 1];
        else if (argument.startsWith("--output="))
            return argument.mid(int(sizeof "--output=") - 1);
    }
    return {};
}

} // namespace

int runCommandLine(int argc, char *argv[])
{
    // The help names the program, not the path it was started by.
    std::vector<char *> arguments(argv, argv + argc);
    char name[] = "vellumor";
    arguments.front() = name;
    // QCoreApplication keeps a reference to the count and may remove arguments from the array.
    // These copies have to outlive it, and they leave argc and argv whole for outputBytes().
    int count = argc;
    const QCoreApplication application(count, arguments.data());
    // Needs the application to exist already; as it is no QGuiApplication, only the name and
    // version are set.
    setProgramIdentity();
    const CommandLine commandLine = parseCommandLine(QCoreApplication::arguments());
    switch (commandLine.action) {
    case CommandLine::Action::Help:
        printLine(stdout, commandLineHelp());
        return 0;
    case CommandLine::Action::Version:
        printLine(stdout, QString("%1 %2").arg(Program, QCoreApplication::applicationVersion()));
        return 0;
    case CommandLine::Action::Fail:
        printLine(stderr, wrongArguments(commandLine.error));
        // The exit status is 2 for wrong arguments, 1 for a picture that could not be written and
        // 0 otherwise.
        return 2;
    case CommandLine::Action::Render:
        break;
    }

    // A reader that goes away is a failure to write, said as such, not a silent end.
    std::signal(SIGPIPE, SIG_IGN);
    const QImage picture = renderPicture(commandLine.shadings);
    QString reason;
    QString target;
    bool written = false;
    if (commandLine.output == u"-") {
        target = "standard output";
        written = picturefile::writeAll(
                STDOUT_FILENO, picturefile::encode(picture, picturefile::Format::Png), &reason);
    } else {
        const QByteArray path = outputBytes(argc, argv);
        // Decoded for the error message only; the file is saved under the exact bytes.
        target = QString::fromLocal8Bit(path);
        written = picturefile::savePicture(picture, commandLine.format, path, &reason);
    }
    if (!written) {
        printLine(stderr, QString("%1: cannot write %2: %3").arg(Program, target, reason));
        return 1;
    }
    return 0;
}
