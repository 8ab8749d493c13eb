// SPDX-License-Identifier: MIT
#include "application.h"

#include "failure.h"
#include "identity.h"

#include <QIcon>

#include <cstdlib>
#include <stdexcept>

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    setProgramIdentity();
    // The windows' titles are the program's own, so no display name to add to them.
    setDesktopFileName(DesktopId);
    // Installed, the icon comes from the theme; elsewhere from the copy built in.
    setWindowIcon(QIcon::fromTheme(DesktopId,
                                   QIcon(QString(":/icons/%1.png").arg(QLatin1String(DesktopId)))));
}

Application::~Application() = default;

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        qCritical("%s: unexpected failure, ending: %s", qPrintable(applicationTitle()), e.what());
    } catch (...) {
        qCritical("%s: unexpected failure, ending", qPrintable(applicationTitle()));
    }
    // The failure has unwound Qt's own frames, after which nothing is safe
    // to show: end the program, saying it failed.
    QCoreApplication::exit(EXIT_FAILURE);
    return true;
}
