// SPDX-License-Identifier: MIT
#pragma once

// Who the program is to the desktop: its name, its version, the desktop entry
// and icon id it shares with the metainfo, and (with windows) its icon, which
// every window shows. Installed, the icon comes from the theme; elsewhere
// from a copy built into the program.

constexpr char DesktopId[] = "org.vellumor.Vellumor";
void setProgramIdentity();
