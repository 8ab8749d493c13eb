// SPDX-License-Identifier: MIT
#include "commandline.h"
#include "identity.h"
#include "moduleload.h"
#include "shellwords.h"
#include "windowsmodule.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <dlfcn.h>
#include <unistd.h>

namespace {

// The program's own file, every symbolic link followed.
std::string programFile()
{
    std::string path(256, '\0');
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
        if (length < 0)
            return {};
        if (std::size_t(length) < path.size()) {
            path.resize(std::size_t(length));
            return path;
        }
        path.resize(path.size() * 2);
    }
}

// The loader's words as they are where they are plain text, else quoted, so
// that a name within them reaches the terminal with no byte it would act on.
std::string shown(const std::string &words)
{
    const std::string quoted = shading::shellQuoted(words, shading::Quoting::Always);
    return quoted == "'" + words + "'" ? words : quoted;
}

// The windows' module sits at one place beside the program, the same in the
// build folder and installed (windowsmodule.h): loaded by that path alone,
// never looked for elsewhere.
int openWindows(const WindowsArguments &arguments)
{
    const std::string program = programFile();
    if (program.empty()) {
        std::fprintf(stderr,
                     "vellumor: cannot open the windows: cannot find the program's own file: %s\n",
                     std::strerror(errno));
        return 1;
    }
    const std::string path = fileBeside(program, WindowsModulePath);
    // Names are outside bytes: quoted, so that none reaches the terminal raw.
    const std::string shownPath = shading::shellQuoted(path);
    // A module cut short would end the program with a bus error inside the
    // loader: looked at first.
    if (std::string why; !coversWhatItMaps(path, &why)) {
        std::fprintf(stderr,
                     "vellumor: cannot open the windows: %s is damaged: %s; install vellumor "
                     "again\n",
                     shownPath.c_str(), why.c_str());
        return 1;
    }
    void *module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        // The loader's words begin with the name it was given.
        std::string why = ::dlerror();
        if (why.starts_with(path + ": "))
            why.erase(0, path.size() + 2);
        std::fprintf(stderr, "vellumor: cannot open the windows: %s: %s\n", shownPath.c_str(),
                     shown(why).c_str());
        return 1;
    }
    // Only the module built with this program has this entry.
    const auto entry =
            reinterpret_cast<WindowsEntryFunction>(::dlsym(module, identity::WindowsEntry));
    if (!entry) {
        std::fprintf(
                stderr,
                "vellumor: cannot open the windows: %s is not the windows module of vellumor %s\n",
                shownPath.c_str(), identity::Version);
        return 1;
    }
    // Qt may take its options out of the list: its own copy, null ended.
    // The arguments themselves are argv's, so each view ends in a null.
    std::vector<char *> qt;
    for (std::string_view argument : arguments.qt)
        qt.push_back(const_cast<char *>(argument.data()));
    qt.push_back(nullptr);
    const auto text = [](const std::optional<std::string_view> &argument) {
        return argument ? argument->data() : nullptr;
    };
    WindowsStart start;
    start.argc = int(qt.size() - 1);
    start.argv = qt.data();
    start.picture = text(arguments.picture);
    start.platform = text(arguments.platform);
    start.display = text(arguments.display);
    // The module stays loaded to the end: Qt's objects live on until exit.
    return entry(start);
}

} // namespace

int main(int argc, char *argv[])
{
    holdClosedStandardStreams();
    // Past a file-size limit (ulimit -f) a write fails with "File too large",
    // which each save reports and survives, rather than ending the program
    // with every picture the windows have not saved.
    std::signal(SIGXFSZ, SIG_IGN);

    // The program's own options mean the command line, which needs no display
    // and no Qt; anything else is for the windows, and Qt takes its own
    // options from it.
    const Arguments arguments = argumentsOf(argc, argv);
    WindowsArguments windows;
    std::string error;
    switch (chooseMode(arguments, &windows, &error)) {
    case Mode::CommandLine:
        return runCommandLine(arguments);
    case Mode::Wrong:
        std::fprintf(stderr, "%s\n", wrongArguments(error).c_str());
        return 2;
    case Mode::Windows:
        break;
    }
    return openWindows(windows);
}
