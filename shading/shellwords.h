// SPDX-License-Identifier: MIT
#pragma once

// Text that reaches a terminal or a shell from outside the program, such as
// file names and recipes read from files, written so that it is shown for
// what it is and pasted back as it was: quoted as coreutils quotes names.
//
// Printable text, UTF-8 included, stands as it is; a byte that is a control
// character, or not part of valid UTF-8, is written as the shell's escape
// ($'\033').
// Nothing a file holds can then move the cursor, set a window's title or end
// a line early.

#include <string>
#include <string_view>

namespace shading {

enum class Quoting {
    WhereNeeded, // for a shell: plain words as they are, anything else quoted
    Always, // in a message: always quoted, so that the word's ends show
};

// The word as a shell reads it back, byte for byte: "picture.png",
// "'my picture.png'", "'it'\''s'", "'bad'$'\377''.png'".
std::string shellQuoted(std::string_view word, Quoting quoting = Quoting::WhereNeeded);

} // namespace shading
