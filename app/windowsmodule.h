// SPDX-License-Identifier: MIT
#pragma once

// The windows live in a module of their own, loaded only when the program
// opens them: the command line then starts with Qt Core alone, without Qt Gui,
// Qt Widgets and the libraries they bring, which take most of a start-up.
//
// The module is found by the program's library path: in the build's lib/
// folder, and in the installed program's private library folder.

constexpr char WindowsModule[] = "vellumor-windows.so";
constexpr char WindowsEntry[] = "vellumor_open_windows";

// The module's entry: opens the windows with the program's arguments and
// returns the exit status when they close.
using WindowsEntryFunction = int (*)(int argc, char *argv[]);
