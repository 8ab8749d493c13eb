// SPDX-License-Identifier: MIT
#include "identity.h"

#include <QCoreApplication>

// Passes the name and version to Qt's static setters, which need no application object.
void setProgramIdentity()
{
    QCoreApplication::setApplicationName("vellumor");
    QCoreApplication::setApplicationVersion(VELLUMOR_VERSION);
}
