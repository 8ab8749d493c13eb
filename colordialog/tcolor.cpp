// SPDX-License-Identifier: MIT
#include "tcolor.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

#include <limits>
#include <vector>

namespace {

struct NamedColor
{
    QString name;
    shading::Color color;
};

// The named colours, each once: where two names share a colour (aqua and
// cyan, gray and grey) the first in the list stands for it.
const std::vector<NamedColor> &namedColors()
{
    static const std::vector<NamedColor> colors = [] {
        std::vector<NamedColor> named;
        for (const QString &name : QColor::colorNames()) {
            const shading::Color color = toColor(QColor::fromString(name));
            if (std::none_of(named.begin(), named.end(),
                             [&](const NamedColor &known) { return known.color == color; }))
                named.push_back({ name, color });
        }
        return named;
    }();
    return colors;
}

int distanceSquared(shading::Color a, shading::Color b)
{
    const int red = a.red - b.red;
    const int green = a.green - b.green;
    const int blue = a.blue - b.blue;
    return red * red + green * green + blue * blue;
}

// The names run their words together; the shade words that open many of
// them are set apart: "darkorange" is read "dark orange".
QString inWords(const QString &name)
{
    for (const QLatin1String shade :
         { QLatin1String("dark"), QLatin1String("light"), QLatin1String("medium"),
           QLatin1String("pale"), QLatin1String("deep") }) {
        if (name.startsWith(shade) && name.size() > shade.size())
            return shade + u' ' + name.mid(shade.size());
    }
    return name;
}

} // namespace

QString colorName(shading::Color color)
{
    const NamedColor *nearest = nullptr;
    int nearestDistance = std::numeric_limits<int>::max();
    for (const NamedColor &named : namedColors()) {
        const int distance = distanceSquared(named.color, color);
        if (distance < nearestDistance) {
            nearest = &named;
            nearestDistance = distance;
        }
    }
    // In the user's language: the names are colornames.h's.
    return QCoreApplication::translate("ColorName", inWords(nearest->name).toUtf8().constData());
}

QString namedColorWords(shading::Color color)
{
    return QCoreApplication::translate("Color", "%1: %2").arg(colorName(color), colorWords(color));
}
