// SPDX-License-Identifier: MIT
#include "startup.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Holds back Qt's messages during start-up and turns a fatal one into a single line about the
// display. StartupGuard installs hold(), which queues messages until release() or the destructor
// restores the earlier handler and replays them in order. The queue and the earlier handler are
// shared by the whole file, so only one guard may be active at a time.
struct HeldMessage
{
    QtMsgType type;
    std::string category;
    QString text;
};

std::vector<HeldMessage> held;
QtMessageHandler passOn = nullptr;

void hold(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        // The category is copied to outlive this call; a null one becomes empty, since std::string
        // cannot be made from null.
        held.push_back({ type, context.category ? context.category : "", text });
        return;
    }
    // Qt found no platform it could start: no usable display.
    const QString line = noDisplayMessage(qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"),
                                          qgetenv("DISPLAY"));
    std::fputs(qPrintable(line + u'\n'), stderr);
    std::fflush(stderr);
    // Leave at once: Qt is half started, and aborting would dump core.
    std::_Exit(EXIT_FAILURE);
}

} // namespace

QByteArray chosenPlatform(const QByteArray &platform, const QByteArray &waylandDisplay,
                          const QByteArray &display)
{
    if (!platform.isEmpty() || waylandDisplay.isEmpty())
        return {}; // the user's choice, or X as Qt chooses by default
    // With both displays set the answer is "xcb"; with WAYLAND_DISPLAY alone it is "wayland".
    return display.isEmpty() ? "wayland" : "xcb";
}

QString noDisplayMessage(const QByteArray &platform, const QByteArray &waylandDisplay,
                         const QByteArray &display)
{
    QString what;
    if (!platform.isEmpty() && platform != "xcb" && platform != "wayland")
        what = QString("the platform '%1' cannot be started").arg(QString::fromLocal8Bit(platform));
    else if (display.isEmpty() && waylandDisplay.isEmpty())
        what = "no display is set (DISPLAY is empty)";
    else if (!display.isEmpty())
        what = QString("the display '%1' cannot be opened").arg(QString::fromLocal8Bit(display));
    else
        what = QString("the Wayland display '%1' cannot be opened")
                       .arg(QString::fromLocal8Bit(waylandDisplay));
    return QString("vellumor: cannot open its windows: %1; run it on a desktop, or without one "
                   "under xvfb-run (xvfb-run -a vellumor)")
            .arg(what);
}

StartupGuard::StartupGuard()
{
    passOn = qInstallMessageHandler(hold);
}

StartupGuard::~StartupGuard()
{
    release();
}

void StartupGuard::release()
{
    // Makes the destructor harmless after an explicit release: it cannot undo a handler installed
    // since.
    if (m_released)
        return;
    m_released = true;
    // Has to come before the replay, or hold() would queue each message again while the loop walks
    // the queue.
    qInstallMessageHandler(passOn);
    for (const HeldMessage &message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        qt_message_output(message.type, context, message.text);
    }
    held.clear();
}
