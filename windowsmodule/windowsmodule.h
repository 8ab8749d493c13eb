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

// The module's entry: opens the windows with the program's arguments and
// returns the exit status when they close. It is exported under the name
// identity::WindowsEntry alone, which the module's link gives it, so that a
// new version links the module anew and builds none of its code again.
using WindowsEntryFunction = int (*)(int argc, char *argv[]);
extern "C" int vellumor_windows_entry(int argc, char *argv[]);
