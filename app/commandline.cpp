// SPDX-License-Identifier: MIT
#include "commandline.h"

#include "application.h"
#include "picture.h"
#include "picturefile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include <cstdio>

namespace {

constexpr char Program[] = "vellumor";

// Options are made afresh for each parser: QCommandLineParser keeps pointers to none of them.
struct Options
{
    QCommandLineOption shade{ "shade",
                              "Shade once with roughness R (0..255) and, if given, the colour "
                              "r,g,b (each 0..255); repeat for further shadings.",
                              "R[:r,g,b]" };
    QCommandLineOption output{ "output",
                               "Write the picture after the last shading to FILE: PNG, or BMP or "
                               "PPM by the extension; - writes PNG to standard output.",
                               "FILE" };
    QCommandLineOption help{ { "h", "help" }, "Show this help and exit." };
    QCommandLineOption version{ "version", "Show the version and exit." };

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
    return ok && *value >= 0 && *value <= 255;
}

// "R" or "R:r,g,b", each a whole number from 0 to 255.
bool readShading(const QString &text, shading::Color previous, ShadingStep *step, QString *error)
{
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
    if (match.hasCaptured(2)) {
        int red = 0, green = 0, blue = 0;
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
    std::fputs(qPrintable(text + u'\n'), stream);
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments)
{
    CommandLine result;
    const Options options;
    QCommandLineParser parser;
    options.addTo(parser);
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
    if (outputs.size() > 1 || outputs.first().isEmpty()) {
        result.error = QString("--output takes one file name");
        return result;
    }
    shading::Color color = shading::StartColor;
    for (const QString &text : shadings) {
        ShadingStep step{};
        if (!readShading(text, color, &step, &result.error))
            return result;
        color = step.color;
        result.shadings.push_back(step);
    }
    result.output = outputs.first();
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
    shading::NoiseGenerator noise;
    shading::Picture picture;
    for (const ShadingStep &step : shadings)
        shading::shadeArea(noise, step.roughness, step.color, picture);
    return picturefile::fromSurface(picture.bytes.data(), shading::ImageSize, shading::ImageSize);
}

int runCommandLine(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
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
        printLine(stderr,
                  QString("%1: %2 (usage: %1 --shade R[:r,g,b] [--shade ...] --output FILE; "
                          "%1 --help tells more)")
                          .arg(Program, commandLine.error));
        return 2;
    case CommandLine::Action::Render:
        break;
    }

    const QImage picture = renderPicture(commandLine.shadings);
    QString reason;
    bool written = false;
    if (commandLine.output == u"-") {
        QFile out;
        written = out.open(stdout, QIODevice::WriteOnly)
                && picturefile::write(picture, &out, "PNG", &reason) && out.flush();
        if (!written && reason.isEmpty())
            reason = out.errorString();
    } else {
        written = picturefile::save(picture, commandLine.output, &reason);
    }
    if (!written) {
        printLine(stderr,
                  QString("%1: cannot write %2: %3").arg(Program, commandLine.output, reason));
        return 1;
    }
    return 0;
}
