// SPDX-License-Identifier: MIT
#include "application.h"

#include "failure.h"
#include "identity.h"

#include <cstdlib>
#include <stdexcept>

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    setProgramIdentity();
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
