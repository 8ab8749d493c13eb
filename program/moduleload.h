// SPDX-License-Identifier: MIT
#pragma once

// Finding and checking the windows' module before it is loaded (the module's
// place: windowsmodule.h).

#include <string>
#include <string_view>

// The file at `relative` ("../lib/...") from the folder of `program`, an
// absolute path: each "../" goes up one folder, and from the root folder
// stays there, as the file system's own "/.." does.
std::string fileBeside(std::string_view program, std::string_view relative);

// Whether the shared object at `path` holds everything its headers ask the
// loader to map: a file cut short (an interrupted copy, a full disk while
// installing) would otherwise end the program with a bus error once the
// loader reads past its end. A file that cannot be opened, or that is not
// this system's kind of shared object, is left to the loader to refuse. On
// failure says why in `why`.
bool coversWhatItMaps(const std::string &path, std::string *why);
