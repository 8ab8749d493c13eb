// SPDX-License-Identifier: MIT
#include "textscale.h"

#include <QApplication>
#include <QFont>

#include <algorithm>

namespace {

// Derives one growth factor from the application font; sizes and rectangles are scaled number by
// number through the int overload.
constexpr qreal UsualPointSize = 10;

} // namespace

qreal textScale()
{
    const QFont font = QApplication::font();
    // A font given in pixels, at the 96 pixels per inch Qt assumes.
    const qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75;
    // A 16 pixel font makes 12 points, so 1.2; 8 points give 0.8, held at 1.
    return std::max<qreal>(1, points / UsualPointSize);
}

int scaledToText(int pixels, qreal scale)
{
    return qRound(pixels * scale);
}

QSize scaledToText(QSize size, qreal scale)
{
    return { scaledToText(size.width(), scale), scaledToText(size.height(), scale) };
}

QRect scaledToText(const QRect &rect, qreal scale)
{
    // Each number rounds alone: at scale 1.5, x 1 and width 1 both become 2.
    return { scaledToText(rect.x(), scale), scaledToText(rect.y(), scale),
             scaledToText(rect.width(), scale), scaledToText(rect.height(), scale) };
}
