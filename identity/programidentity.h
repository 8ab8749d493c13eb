// SPDX-License-Identifier: MIT
#pragma once

// The program's identity (identity.h) told to Qt: the application's name and
// version. The application object (application.h) adds the desktop entry and
// the icon for the windows.

// Sets the application's name and version.
void setProgramIdentity();
