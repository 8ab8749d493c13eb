// SPDX-License-Identifier: MIT
#pragma once

// The folder that holds the file a drag out of the drawing window offers,
// for targets that take files rather than data.
//
// Each run has one of its own, made at its first drag, in the user's
// runtime folder ($XDG_RUNTIME_DIR/vellumor/, which the session removes at
// logout; a folder of the user's own in the temporary folder where that is
// unset). The run holds a lock on it while it lives, and removes it when it
// ends; a run that could not (killed outright) leaves it, and the next run
// removes every folder whose lock nobody holds.

#include <QString>

class DragFolder
{
public:
    DragFolder() = default;
    ~DragFolder();
    DragFolder(const DragFolder &) = delete;
    DragFolder &operator=(const DragFolder &) = delete;

    // Where the file named `name` goes, the folder made at the first call;
    // empty where no folder can be made.
    QString filePath(const QString &name);

    // The folder every run's own is made in.
    static QString base();
    // Removes the folders of runs that have ended.
    static void sweep();

private:
    QString m_path;
    int m_lock = -1;
};
