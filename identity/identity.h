// SPDX-License-Identifier: MIT
#pragma once

// Who the program is: its name and version, named in one place. CMake makes
// identity.cpp, the one object that holds them, from identity.cpp.in
// (CMakeLists.txt), so that a new version builds that object again and
// links the rest anew, and nothing else.

namespace identity {

extern const char Name[];
extern const char Version[];
// "vellumor 1.0.0", as --version and the picture files say it.
extern const char NameAndVersion[];
// Who holds the copyright, as the licence (LICENSE) says it, and the
// licence's name.
extern const char Copyright[];
extern const char Licence[];
// The id the desktop entry, the icon and the metainfo share.
extern const char DesktopId[];
// The windows' module's one entry, whose name carries the version, so that
// the program runs only the module built with it (windowsmodule.h):
// "vellumor_open_windows_1_0_0".
extern const char WindowsEntry[];

} // namespace identity
