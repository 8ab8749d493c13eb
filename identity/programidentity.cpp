// SPDX-License-Identifier: MIT
#include "programidentity.h"

#include "identity.h"

#include <QCoreApplication>

// Passes the identity constants to Qt through static setters, which need no application object
// yet.
void setProgramIdentity()
{
    QCoreApplication::setApplicationName(identity::Name);
    QCoreApplication::setApplicationVersion(identity::Version);
}
