// SPDX-License-Identifier: MIT
#include "identity.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QString>

void setProgramIdentity()
{
    QCoreApplication::setApplicationName("vellumor");
    QCoreApplication::setApplicationVersion(VELLUMOR_VERSION);
    // The windows' titles are the program's own, so no display name to add to them.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        QGuiApplication::setDesktopFileName(DesktopId);
        QGuiApplication::setWindowIcon(QIcon::fromTheme(
                DesktopId, QIcon(QString(":/icons/%1.png").arg(QLatin1String(DesktopId)))));
    }
}
