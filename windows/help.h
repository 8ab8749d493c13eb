// SPDX-License-Identifier: MIT
#pragma once

// Help and About, as both windows offer them (F1, and the drawing window's
// menu).
//
// Help says what the program does, how to use it in a few steps, and lists
// every command with its shortcuts, as the commands themselves name them, in
// the user's language. It is one window for the run, beside the program's own
// (not modal), and its text is a document a screen reader reads through.

#include <QList>

class QAction;
class QWidget;

// Shows the help beside `window`, with `commands` (the drawing window's, in
// its menu's order) listed, or brings it forward where it is shown already.
void showHelp(QWidget *window, const QList<QAction *> &commands);
// Shows the program's name, version, what it does, copyright and licence.
void showAbout(QWidget *window);
