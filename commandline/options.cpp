// SPDX-License-Identifier: MIT
#include "options.h"

#include "picturefile.h"
#include "shellwords.h"

#include <algorithm>

namespace options {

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

namespace {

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

} // namespace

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

namespace {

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

} // namespace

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

std::string standardOutputNames()
{
    return picturefile::formatList([](const picturefile::FormatFacts &facts) {
        return std::string(facts.extension.substr(1)) + ":-";
    });
}

} // namespace options

std::span<const CommandLineOption> commandLineOptions()
{
    return options::Options;
}
