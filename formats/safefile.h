// SPDX-License-Identifier: MIT
#pragma once

// Files written safely, and read within a limit.
//
// File names are bytes, as the file system spells them, so that any name a
// user gives reaches it unchanged. Where a picture goes depends on what is
// there already:
//   - a regular file, or nothing yet: the file is replaced whole, through a
//     temporary file beside it that takes the old one's place once complete;
//     on any failure the old file stays as it was and nothing is left behind.
//     The temporary file has no name while it is written, where the file
//     system allows that; for the moment it has one, and wherever it cannot
//     do without, an interrupt, a hang-up or a termination removes it before
//     it ends the program. A symbolic link is followed, and the file it names
//     is replaced, in its own folder: the folders on the way are opened one
//     name at a time and every later step works in the last, so a name
//     changed meanwhile cannot turn the write elsewhere. A link anywhere on
//     the way that stands in a sticky folder everyone may write (/tmp) is
//     followed only where it is the user's or the folder owner's, as the
//     kernel's protected_symlinks has it, whether or not that is set;
//   - a regular file the user may write but not replace (in a folder they
//     cannot write, or one of another owner in a sticky folder such as
//     /tmp): written in place, as cp or a shell's ">" would; should that
//     fail, the file is left incomplete;
//   - anything else, such as a device, a FIFO, /dev/stdout or a process
//     substitution: written in place, never replaced or renamed over;
//   - a folder: refused.
// A failure is reported with the system's reason ("No space left on device",
// "File too large" past a file-size limit, where SIGXFSZ is ignored).

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace picturefile {

// What a file is to hold, written to the open descriptor `fd` as it is made;
// false after saying why in `reason`.
using Content = std::function<bool(int fd, std::string *reason)>;

// Writes `content` to the file named `path`, as said above; on failure
// returns false and says why in `reason`.
bool save(const Content &content, const std::string &path, std::string *reason);
bool save(std::string_view bytes, const std::string &path, std::string *reason);

// Writes all of `bytes` to the open file descriptor `fd`.
bool writeAll(int fd, std::string_view bytes, std::string *reason);

// What a reader takes: any file, as cat reads it (a FIFO, a device, standard
// input), or a regular file alone, anything else refused before it is opened
// for reading, so that a reader that must not wait (the windows) never waits
// on a pipe that has no writer.
enum class Reading { AnyFile, RegularFileOnly };

// Why a file was not read: the system refused (`reason` holds its words, in
// the user's language where the locale is set), or the file is of a kind
// or a size the reader does not take.
enum class Refusal { None, System, NotRegularFile, TooLarge };

// Reads the whole file named `path` into `bytes`; refuses one of more than
// `limit` bytes, and one that `reading` does not take, and says why in
// `reason`, and which kind of refusal it is in `refusal`.
bool readFile(const std::string &path, std::size_t limit, std::string *bytes, std::string *reason,
              Reading reading = Reading::AnyFile, Refusal *refusal = nullptr);

} // namespace picturefile
