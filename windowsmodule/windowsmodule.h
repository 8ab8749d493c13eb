// SPDX-License-Identifier: MIT
#pragma once

// The windows live in a module of their own, loaded only when the program
// opens them: the command line then starts without Qt and the libraries it
// brings, which would take most of a start-up.
//
// The module sits at one place relative to the program's own file, the same
// in the build folder and installed (bin/vellumor and
// lib/<multiarch>/vellumor/vellumor-windows.so), and is loaded by that path
// alone: never looked for through a library path or in the current folder.
// Its one entry carries the program's version in its name, so the program
// runs only the module built with it.

#include "identity.h"

// The module's path from the program's folder.
constexpr char WindowsModulePath[] = VELLUMOR_WINDOWS_MODULE_PATH;

// What the program read from its arguments for the windows; the module reads
// the arguments no more.
struct WindowsStart
{
    // Qt's own options, the program's name first, for Qt to take: argv[argc]
    // is null, and Qt may take them out as it reads them.
    int argc = 0;
    char **argv = nullptr;
    // The picture to open, as the bytes given, or null.
    const char *picture = nullptr;
    // The values of the -platform and -display given, or null.
    const char *platform = nullptr;
    const char *display = nullptr;
};

// The module's entry: opens the windows and returns the exit status when they
// close. It is exported under the name identity::WindowsEntry alone, which
// the module's link gives it, so that a new version links the module anew and
// builds none of its code again, and an old module never meets a new program.
using WindowsEntryFunction = int (*)(WindowsStart &start);
extern "C" int vellumor_windows_entry(WindowsStart &start);
