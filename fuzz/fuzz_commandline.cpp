// SPDX-License-Identifier: MIT
// Fuzzes the reading of the command line, whose words are anyone's: the
// input is the arguments, parted by zero bytes. For any arguments it must
// answer at once and never crash; a refusal says why on one line, with no
// byte a terminal would act on; and each picture it would write has a
// command line that reads back to the same recipe.

#include "commandline.h"
#include "recipe.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// One line a terminal shows as it stands: no control character in it.
bool isOneLine(std::string_view line)
{
    return !line.empty() && std::none_of(line.begin(), line.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
}

// The program's own reading of `words`, the program's name before them.
CommandLine parsedWords(const std::vector<std::string> &words)
{
    Arguments arguments{ "vellumor" };
    arguments.insert(arguments.end(), words.begin(), words.end());
    return parseCommandLine(arguments);
}

// The words of a recipe's text, as a shell parts them: it holds no quote.
std::vector<std::string> wordsOf(const std::string &text)
{
    std::vector<std::string> words;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t space = std::min(text.find(' ', at), text.size());
        words.emplace_back(text, at, space - at);
        at = space + 1;
    }
    return words;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    std::vector<std::string> words;
    for (std::size_t at = 0; at <= input.size();) {
        const std::size_t end = std::min(input.find('\0', at), input.size());
        words.emplace_back(input.substr(at, end - at));
        at = end + 1;
    }
    Arguments arguments{ "vellumor" };
    arguments.insert(arguments.end(), words.begin(), words.end());

    WindowsArguments windows;
    std::string error;
    if (chooseMode(arguments, &windows, &error) == Mode::Wrong && !isOneLine(wrongArguments(error)))
        std::abort();
    const CommandLine commandLine = parseCommandLine(arguments);
    switch (commandLine.action) {
    case CommandLine::Action::Fail:
        if (commandLine.error.empty() || !isOneLine(wrongArguments(commandLine.error)))
            std::abort();
        return 0;
    case CommandLine::Action::Verify:
    case CommandLine::Action::ShowRecipe:
        if (commandLine.files.empty())
            std::abort();
        return 0;
    case CommandLine::Action::Help:
    case CommandLine::Action::Version:
        return 0;
    case CommandLine::Action::Render:
        break;
    }
    if (commandLine.outputs.empty())
        std::abort();
    for (const CommandLine::Output &output : commandLine.outputs) {
        if (output.recipe.empty() || output.name.empty())
            std::abort();
        // The line Copy Command Line and --recipe print reads back the same...
        std::string why;
        const std::optional<shading::Recipe> pasted =
                recipeOfCommandLine(shading::commandLineFor(output.recipe, output.name), &why);
        if (!pasted || !(*pasted == output.recipe))
            std::abort();
        // ...and so do its words, given as arguments.
        std::vector<std::string> again = wordsOf(output.recipe.text());
        again.insert(again.end(), { "--output", "x.png" });
        const CommandLine reread = parsedWords(again);
        if (reread.action != CommandLine::Action::Render || reread.outputs.size() != 1
            || !(reread.outputs.front().recipe == output.recipe))
            std::abort();
    }
    return 0;
}
