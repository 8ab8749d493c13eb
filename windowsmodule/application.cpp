// SPDX-License-Identifier: MIT
#include "application.h"

#include "identity.h"
#include "programidentity.h"
#include "report.h"
#include "windowicon.h"

#include <QBuffer>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

#include <cstdlib>
#include <stdexcept>

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    setProgramIdentity();
    // The windows' titles are the program's own, so no display name to add to them.
    setDesktopFileName(identity::DesktopId);
    // The copy built in, read as the PNG it is: Qt then loads none of its
    // image plugins to find out, which would take a good part of a start-up.
    // The desktop shows the theme's icon through the desktop entry.
    QByteArray png = QByteArray::fromRawData(WindowIconPng, qsizetype(WindowIconPngSize));
    QBuffer file(&png);
    QImageReader icon(&file, "png");
    icon.setAutoDetectImageFormat(false);
    setWindowIcon(QIcon(QPixmap::fromImage(icon.read())));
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
