// SPDX-License-Identifier: MIT
#pragma once

// Opening the windows: which display to use, and what to say when there is none.
//
// The windows have fixed places, and only X lets a program place its windows.
// So when both a Wayland and an X display are offered and the user has not
// chosen a platform, the program runs under X (through XWayland); with
// Wayland alone it runs natively and the compositor places its windows.
//
// Without a usable display Qt would abort with a message about its plugins;
// the program instead says in one line what is missing and what to do, and
// ends with status 1.

#include <QByteArray>
#include <QString>

// The platform to ask Qt for, from the environment's QT_QPA_PLATFORM,
// WAYLAND_DISPLAY and DISPLAY; empty for Qt's own choice.
QByteArray chosenPlatform(const QByteArray &platform, const QByteArray &waylandDisplay,
                          const QByteArray &display);

// The line that says why no window could be opened: the platform, X display
// or Wayland display that was tried.
QString noDisplayMessage(const QByteArray &platform, const QByteArray &waylandDisplay,
                         const QByteArray &display);

// Holds Qt's messages while the application object starts. Should it fail for
// want of a display, prints noDisplayMessage() for what was tried (the
// platform and display given with -platform and -display, null where none
// was, or else by the environment) and ends the process with status 1; otherwise release() (or
// the end of the guard) passes the held messages on and lets later ones
// through.
class StartupGuard
{
public:
    StartupGuard(const char *platform, const char *display);
    ~StartupGuard();
    StartupGuard(const StartupGuard &) = delete;
    StartupGuard &operator=(const StartupGuard &) = delete;

    void release();

private:
    bool m_released = false;
};
