// SPDX-License-Identifier: MIT
#pragma once

// The roughness box's reading of its text as a number.

#include <QStringView>

#include <cstdint>
#include <optional>

// The decimal integer the whole of `text` spells: leading blanks, then at
// most one sign, then digits, fitting a signed 32-bit integer. Nothing else
// spells one.
std::optional<std::int32_t> parseInteger(QStringView text);
