// SPDX-License-Identifier: MIT
#pragma once

// Files written safely, and read within a limit.
//
// File names are bytes, as the file system spells them, so that any name a
// user gives reaches it unchanged. Where a picture goes depends on what is
// there already:
//   - a regular file, or nothing yet: the file is replaced whole, through a
//     temporary file beside it that is renamed over it once complete; on any
//     failure the old file stays as it was and nothing is left behind. A
//     symbolic link is followed, and the file it names is replaced;
//   - a regular file in a folder the user cannot write: no temporary file can
//     be made there, so the file is written in place, as a shell's ">"
//     would; should that fail, the file is left incomplete;
//   - anything else, such as a device, a FIFO, /dev/stdout or a process
//     substitution: written in place, never replaced or renamed over;
//   - a folder: refused.
// A failure is reported with the system's reason ("No space left on device").

#include <QByteArray>
#include <QString>

namespace picturefile {

// Writes `bytes` to the file named `path`, as said above; on failure returns
// false and says why in `reason`.
bool save(const QByteArray &bytes, const QByteArray &path, QString *reason);

// Writes all of `bytes` to the open file descriptor `fd`.
bool writeAll(int fd, const QByteArray &bytes, QString *reason);

// Reads the whole file named `path`, which may be a FIFO or a device, into
// `bytes`; refuses one of more than `limit` bytes, and says why in `reason`.
bool readFile(const QByteArray &path, qint64 limit, QByteArray *bytes, QString *reason);

} // namespace picturefile
