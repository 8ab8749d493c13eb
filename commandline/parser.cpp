// SPDX-License-Identifier: MIT
// The command line read: the options given, checked, turned into the
// pictures to write or the files to read.
#include "commandline.h"
#include "options.h"

#include <algorithm>
#include <optional>
#include <utility>

using namespace options;

namespace {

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

} // namespace

namespace {

// The arguments in one pass: the options given, in order, with their values,
// and the arguments that are no option.
struct Given
{
    const CommandLineOption *option;
    std::string_view value;
};
struct Scanned
{
    std::vector<Given> given;
    std::vector<std::string_view> positional;
    std::string error; // the first option not known, or one without its value
};

Scanned scanned(const Arguments &arguments)
{
    Scanned result;
    std::vector<std::string_view> unknown;
    std::string valueError; // the last option given without its value, or with one it does not take
    bool optionsEnded = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (optionsEnded || argument == "-" || !argument.starts_with('-')) {
            result.positional.push_back(argument);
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
            result.given.push_back({ option.option, {} });
            result.positional.push_back(*option.value);
        } else if (option.option->value.empty()) {
            if (option.value)
                valueError = "the option " + quoted(option.name) + " takes no value";
            else
                result.given.push_back({ option.option, {} });
        } else if (option.value) {
            result.given.push_back({ option.option, *option.value });
        } else if (i + 1 < arguments.size()) {
            result.given.push_back({ option.option, arguments[++i] });
        } else {
            valueError = "the option " + quoted(option.name) + " needs a value";
        }
    }
    if (!valueError.empty()) {
        result.error = valueError;
    } else if (!unknown.empty()) {
        // The first, and how many more, so that the line stays one line.
        result.error = "unknown option " + quoted(unknown.front());
        if (unknown.size() > 1)
            result.error += " (and " + std::to_string(unknown.size() - 1) + " more)";
    }
    return result;
}

std::vector<std::string_view> valuesOf(const std::vector<Given> &given,
                                       const CommandLineOption &option)
{
    std::vector<std::string_view> found;
    for (const Given &one : given)
        if (one.option == &option)
            found.push_back(one.value);
    return found;
}

bool isSet(const std::vector<Given> &given, const CommandLineOption &option)
{
    return std::any_of(given.begin(), given.end(),
                       [&option](const Given &one) { return one.option == &option; });
}

// --verify and --recipe read the files named, each once, and nothing else:
// whether one of them was given, and then what it does, in `result`.
bool readsFiles(const Scanned &scan, CommandLine *result)
{
    for (const auto &[reader, action] :
         { std::pair{ &Verify, CommandLine::Action::Verify },
           std::pair{ &RecipeOption, CommandLine::Action::ShowRecipe } }) {
        const CommandLineOption *option = reader; // (a binding cannot be captured in C++20)
        if (!isSet(scan.given, *option))
            continue;
        const std::string name(option->name);
        if (std::any_of(scan.given.begin(), scan.given.end(),
                        [option](const Given &one) { return one.option != option; }))
            result->error = name + " takes picture files and no other option";
        else if (scan.positional.empty())
            result->error = name + " needs at least one FILE";
        else
            result->action = action;
        result->files.assign(scan.positional.begin(), scan.positional.end());
        return true;
    }
    return false;
}

// Where each --output writes, in which format; false after saying why not.
bool outputsNamed(const std::vector<std::string_view> &outputs, CommandLine *result)
{
    for (std::string_view output : outputs) {
        CommandLine::Output written;
        written.name = output;
        if (output.empty()) {
            result->error = "--output takes one file name";
            return false;
        }
        // Standard output as "-", PNG, or with its format named before it, as
        // shell users know it: "ppm:-", "png:-", "bmp:-".
        if (namesStandardOutput(output)) {
            const std::optional<picturefile::Format> format = standardOutputFormat(output);
            if (!format) {
                result->error =
                        "unsupported format " + quoted(output) + ": use " + standardOutputNames();
                return false;
            }
            written.format = *format;
            written.name.assign(1, '-');
        } else if (const std::optional<picturefile::Format> format =
                           picturefile::formatFor(output)) {
            written.format = *format;
        } else {
            result->error = picturefile::unsupportedFormat(output);
            return false;
        }
        // Standard output may take several pictures in a row, as netpbm's
        // streams do; a file named twice would keep only the last.
        for (const CommandLine::Output &earlier : result->outputs)
            if (written.name != "-" && earlier.name == written.name) {
                result->error = "--output " + quoted(output)
                        + " is named twice: each --output writes a file of its own";
                return false;
            }
        result->outputs.push_back(std::move(written));
    }
    return true;
}

// The shadings each output writes: with one --output, every shading; with
// several, each takes those before it. False after saying why not.
bool shadingsFor(const std::vector<Given> &given, CommandLine *result)
{
    const bool several = result->outputs.size() > 1;
    shading::Recipe recipe;
    std::size_t output = 0;
    for (const Given &one : given) {
        if (one.option == &Shade) {
            std::string error;
            if (!recipe.addShade(std::string(one.value), &error)) {
                result->error = error;
                return false;
            }
        } else if (one.option == &Output && several) {
            if (recipe.empty()) {
                result->error = "--output " + quoted(one.value)
                        + " comes before any --shade: with several --output, each writes the "
                          "shadings before it";
                return false;
            }
            result->outputs[output++].recipe = recipe;
        }
    }
    if (!several) {
        result->outputs.front().recipe = recipe;
    } else if (recipe.shadings() != result->outputs.back().recipe.shadings()) {
        result->error = "a --shade comes after the last --output: with several --output, each "
                        "writes the shadings before it";
        return false;
    }
    return true;
}

// A PGM holds grey alone: the picture's colour, its last shading's, is grey.
bool greyWherePgm(const std::vector<std::string_view> &outputs, CommandLine *result)
{
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const CommandLine::Output &written = result->outputs[i];
        const shading::Color color = written.recipe.runs().back().color;
        if (written.format == picturefile::Format::Pgm
            && (color.red != color.green || color.red != color.blue)) {
            result->error = "--output " + quoted(outputs[i])
                    + ": a PGM picture holds grey alone, and this one is in colour "
                    + std::to_string(color.red) + "," + std::to_string(color.green) + ","
                    + std::to_string(color.blue);
            return false;
        }
    }
    return true;
}

} // namespace

CommandLine parseCommandLine(const Arguments &arguments)
{
    CommandLine result;
    const Scanned scan = scanned(arguments);
    if (!scan.error.empty()) {
        result.error = scan.error;
        return result;
    }
    if (isSet(scan.given, Help)) {
        result.action = CommandLine::Action::Help;
        return result;
    }
    if (isSet(scan.given, Version)) {
        result.action = CommandLine::Action::Version;
        return result;
    }
    if (readsFiles(scan, &result))
        return result;
    if (!scan.positional.empty()) {
        result.error = "unexpected argument " + quoted(scan.positional.front());
        return result;
    }
    const std::vector<std::string_view> shadings = valuesOf(scan.given, Shade);
    const std::vector<std::string_view> outputs = valuesOf(scan.given, Output);
    if (shadings.empty() || outputs.empty()) {
        result.error = shadings.empty() ? "--output needs at least one --shade"
                                        : "--shade needs --output FILE";
        return result;
    }
    if (outputsNamed(outputs, &result) && shadingsFor(scan.given, &result)
        && greyWherePgm(outputs, &result))
        result.action = CommandLine::Action::Render;
    return result;
}

std::optional<shading::Recipe> recipeOfCommandLine(std::string_view line, std::string *error)
{
    const std::string_view program = "vellumor ";
    std::string output(" ");
    output.append(Output.name).append(" ");
    if (!line.starts_with(program)) {
        *error = "it is no vellumor command line";
        return std::nullopt;
    }
    line.remove_prefix(program.size());
    line = line.substr(0, line.find(output));
    // The recipe's words need no quoting: they part at white space, as a
    // shell parts them, and go to the parser with an output of their own.
    Arguments arguments{ "vellumor" };
    for (std::size_t at = 0; at < line.size();) {
        const std::size_t end = std::min(line.find_first_of(" \t\n\r", at), line.size());
        if (end > at)
            arguments.push_back(line.substr(at, end - at));
        at = end + 1;
    }
    arguments.insert(arguments.end(), { Output.name, "pasted.png" });
    const CommandLine read = parseCommandLine(arguments);
    if (read.action != CommandLine::Action::Render) {
        *error = read.action == CommandLine::Action::Fail ? read.error
                                                          : "its command line makes no shading";
        return std::nullopt;
    }
    return read.outputs.front().recipe;
}
