// SPDX-License-Identifier: MIT
#include "commandline.h"
#include "windowsmodule.h"

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <unistd.h>

namespace {

// The folders the program's libraries are looked for in, in order: its
// library path (with $ORIGIN made its own folder), LD_LIBRARY_PATH and the
// system's. The module is looked for there by its full name, as dlopen()
// itself would look for it only on behalf of the program: a tool that wraps
// dlopen(), such as a sanitizer, would have it look on the wrapper's behalf.
std::vector<std::string> librarySearchPath()
{
    void *program = ::dlopen(nullptr, RTLD_LAZY);
    Dl_serinfo size = {};
    if (!program || ::dlinfo(program, RTLD_DI_SERINFOSIZE, &size) != 0)
        return {};
    std::vector<std::max_align_t> storage(size.dls_size / sizeof(std::max_align_t) + 1);
    auto *info = reinterpret_cast<Dl_serinfo *>(storage.data());
    info->dls_size = size.dls_size;
    info->dls_cnt = size.dls_cnt;
    if (::dlinfo(program, RTLD_DI_SERINFO, info) != 0)
        return {};
    std::vector<std::string> folders;
    for (unsigned i = 0; i < info->dls_cnt; ++i)
        folders.emplace_back(info->dls_serpath[i].dls_name);
    return folders;
}

int openWindows(int argc, char *argv[])
{
    std::string path;
    for (const std::string &folder : librarySearchPath()) {
        path = folder + '/' + WindowsModule;
        if (::access(path.c_str(), F_OK) == 0)
            break;
        path.clear();
    }
    if (path.empty()) {
        std::fprintf(stderr, "vellumor: cannot open the windows: %s is not installed\n",
                     WindowsModule);
        return 1;
    }
    // Bound at once, so that a module that does not fit the program fails here.
    void *module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto entry = module
            ? reinterpret_cast<WindowsEntryFunction>(::dlsym(module, WindowsEntry))
            : nullptr;
    if (!entry) {
        std::fprintf(stderr, "vellumor: cannot open the windows: %s\n", ::dlerror());
        return 1;
    }
    // The module stays loaded to the end: Qt's objects live on until exit.
    return entry(argc, argv);
}

} // namespace

int main(int argc, char *argv[])
{
    holdClosedStandardStreams();

    // The program's own options mean the command line, which needs no display;
    // anything else is for the windows, and Qt takes its own options from it.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QString error;
    switch (chooseMode(arguments, &error)) {
    case Mode::CommandLine:
        return runCommandLine(argc, argv);
    case Mode::Wrong:
        std::fputs(qPrintable(wrongArguments(error) + u'\n'), stderr);
        return 2;
    case Mode::Windows:
        break;
    }
    return openWindows(argc, argv);
}
