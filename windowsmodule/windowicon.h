// SPDX-License-Identifier: MIT
#pragma once

// The windows' icon, 64 x 64, as the bytes of its PNG file
// (data/icons/hicolor/64x64/apps), built in when the program is built.

#include <cstddef>

extern const char WindowIconPng[];
extern const std::size_t WindowIconPngSize;
