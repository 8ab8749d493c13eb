// SPDX-License-Identifier: MIT
#include "startup.h"

#include "shellwords.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct HeldMessage
{
    QtMsgType type;
    std::string category;
    QString text;
};

std::vector<HeldMessage> held;
QtMessageHandler passOn = nullptr;
// The platform and X display given on the command line, empty where none was.
QByteArray askedPlatform;
QByteArray askedDisplay;

void hold(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        held.push_back({ type, context.category ? context.category : "", text });
        return;
    }
    // Qt found no platform it could start: no usable display.
    const QString line = noDisplayMessage(
            askedPlatform.isNull() ? qgetenv("QT_QPA_PLATFORM") : askedPlatform,
            qgetenv("WAYLAND_DISPLAY"), askedDisplay.isNull() ? qgetenv("DISPLAY") : askedDisplay);
    std::fputs(qPrintable(line + u'\n'), stderr);
    std::fflush(stderr);
    // Leave at once: Qt is half started, and aborting would dump core.
    std::_Exit(EXIT_FAILURE);
}

// A name from the command line or the environment, quoted for the terminal.
QString quoted(const QByteArray &name)
{
    return QString::fromStdString(
            shading::shellQuoted(name.toStdString(), shading::Quoting::Always));
}

} // namespace

QByteArray chosenPlatform(const QByteArray &platform, const QByteArray &waylandDisplay,
                          const QByteArray &display)
{
    if (!platform.isEmpty() || waylandDisplay.isEmpty())
        return {}; // the user's choice, or X as Qt chooses by default
    return display.isEmpty() ? "wayland" : "xcb";
}

QString noDisplayMessage(const QByteArray &platform, const QByteArray &waylandDisplay,
                         const QByteArray &display)
{
    QString what;
    const bool wayland = platform == "wayland"
            || (platform.isEmpty() && display.isEmpty() && !waylandDisplay.isEmpty());
    if (!platform.isEmpty() && platform != "xcb" && platform != "wayland")
        what = QString("the platform %1 cannot be started").arg(quoted(platform));
    else if (wayland && waylandDisplay.isEmpty())
        what = "no Wayland display is set (WAYLAND_DISPLAY is empty)";
    else if (wayland)
        what = QString("the Wayland display %1 cannot be opened").arg(quoted(waylandDisplay));
    else if (display.isEmpty())
        what = "no display is set (DISPLAY is empty)";
    else
        what = QString("the display %1 cannot be opened").arg(quoted(display));
    return QString("vellumor: cannot open its windows: %1; run it on a desktop, or without one "
                   "under xvfb-run (xvfb-run -a vellumor)")
            .arg(what);
}

StartupGuard::StartupGuard(const char *platform, const char *display)
{
    askedPlatform = platform ? QByteArray(platform) : QByteArray();
    askedDisplay = display ? QByteArray(display) : QByteArray();
    passOn = qInstallMessageHandler(hold);
}

StartupGuard::~StartupGuard()
{
    release();
}

void StartupGuard::release()
{
    if (m_released)
        return;
    m_released = true;
    qInstallMessageHandler(passOn);
    for (const HeldMessage &message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        qt_message_output(message.type, context, message.text);
    }
    held.clear();
}
