// SPDX-License-Identifier: MIT
#pragma once

// The windows live in a module of their own, loaded only when the program
// opens them: the command line then starts with Qt Core alone, without Qt Gui,
// Qt Widgets and the libraries they bring, which take most of a start-up.
//
// The module sits at one place relative to the program's own file, the same
// in the build folder and installed (bin/vellumor and
// lib/<multiarch>/vellumor/vellumor-windows.so), and is loaded by that path
// alone: never looked for through a library path or in the current folder.
// Its one entry carries the program's version in its name, so the program
// runs only the module built with it.

#include "identity.h"

#define VELLUMOR_TEXT(name) #name
#define VELLUMOR_NAME_TEXT(name) VELLUMOR_TEXT(name)

// The module's path from the program's folder.
constexpr char WindowsModulePath[] = VELLUMOR_WINDOWS_MODULE_PATH;
// The entry's name, such as "vellumor_open_windows_1_0_0".
constexpr char WindowsEntry[] = VELLUMOR_NAME_TEXT(VELLUMOR_WINDOWS_ENTRY);

// The module's entry: opens the windows with the program's arguments and
// returns the exit status when they close.
using WindowsEntryFunction = int (*)(int argc, char *argv[]);
