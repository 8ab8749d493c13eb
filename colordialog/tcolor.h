// SPDX-License-Identifier: MIT
#pragma once

// TColor: a colour as one number, red + 256 green + 65536 blue with the top
// byte 0, as the colour dialog hands it over. This is the one place where
// such a number is made from three bytes or split into them again. And the
// words a colour is read out in, to assistive technology.

#include "vocabulary.h"

#include <QColor>
#include <QCoreApplication>
#include <QString>

#include <cstdint>

using TColor = std::uint32_t;

constexpr TColor toTColor(shading::Color color)
{
    return TColor(color.red) + 256 * TColor(color.green) + 65536 * TColor(color.blue);
}

// Blue is the number divided by 65536, green what is left divided by 256,
// red the low byte, each kept to 8 bits: bits 16..23, 8..15 and 0..7.
constexpr shading::Color toColor(TColor c)
{
    const auto blue = std::uint8_t((c / 65536) & 0xff);
    const auto green = std::uint8_t(((c - blue * 65536u) / 256) & 0xff);
    const auto red = std::uint8_t(c & 0xff);
    return { red, green, blue };
}

inline QColor toQColor(shading::Color color)
{
    return { color.red, color.green, color.blue };
}

inline shading::Color toColor(const QColor &color)
{
    return { std::uint8_t(color.red()), std::uint8_t(color.green()), std::uint8_t(color.blue()) };
}

// "red 200, green 180, blue 80"
inline QString colorWords(shading::Color color)
{
    return QCoreApplication::translate("Color", "red %1, green %2, blue %3")
            .arg(color.red)
            .arg(color.green)
            .arg(color.blue);
}

// The name of the nearest of the colours that have names on the web (SVG's
// and CSS's list, as QColor knows it), in words: "dark orange" for 255,128,0.
QString colorName(shading::Color color);

// "dark orange: red 255, green 128, blue 0"
QString namedColorWords(shading::Color color);
