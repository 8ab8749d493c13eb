// SPDX-License-Identifier: MIT
#pragma once

// Pictures dropped on a window, from a file manager or another program.
//
// A drop brings files as file: URLs (RFC 8089). One names a file of this
// computer when its host is empty, "localhost" or this machine's own name;
// its path is the URL's bytes, percent-decoded, so that a name that is no
// text in any encoding opens from a drop as from the command line.

#include <QByteArray>

#include <functional>

class QDropEvent;
class QMimeData;
class QObject;

namespace drops {

// Whether a drag brings files alone, and so may be dropped to be opened.
bool bringsFiles(const QMimeData *data);

// Takes a drop of files, where it is one (bringsFiles()), and opens its
// picture by `open` once the drop has ended, so that the program it came
// from never waits on a message. More than one file, and a file of another
// computer, are refused, saying so.
void takeDrop(QDropEvent *event, QObject *context,
              std::function<void(const QByteArray &path)> open);

} // namespace drops
