// SPDX-License-Identifier: MIT
#pragma once

// Who the program is: its name and version, and the id its desktop entry,
// icon and metainfo share. The application object (application.h) adds the
// desktop entry and the icon for the windows.

constexpr char DesktopId[] = "org.vellumor.Vellumor";
// Sets the application's name and version.
void setProgramIdentity();
